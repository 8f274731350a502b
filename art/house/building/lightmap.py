"""The layout of a room's lightmap: its six surfaces, one above the other."""

import numpy as np
from scipy import ndimage

_TEXELS_PER_METRE = 20
_MARGIN = 4  # texels round each surface
_BLUR = 1.5  # texels
_CEILING_BLUR = 4
_SURFACE_AXES = {"floor": [0, 2], "ceiling": [0, 2], "north": [0, 1], "south": [0, 1], "east": [2, 1], "west": [2, 1]}


class Lightmap:
    """Gives anything that lies on a surface the coordinates of that surface's light."""

    def __init__(self, plan):
        self._plan = plan
        self._rows = {}
        extent = np.ceil((plan.high - plan.low) * _TEXELS_PER_METRE).astype(int) + 2 * _MARGIN
        height = 0
        for surface, (_, up) in _SURFACE_AXES.items():
            self._rows[surface] = slice(height, height + extent[up])
            height += extent[up]
        self.size = (int(max(extent[0], extent[2])), int(height))

    def mapped(self, mesh, surface, inset=0):
        """`inset`, along each axis, keeps what stands proud of a surface out of the shade at its edges."""
        inside = np.clip(mesh.positions, self._plan.low + inset, self._plan.high - inset) - self._plan.low
        texels = inside[:, _SURFACE_AXES[surface]] * _TEXELS_PER_METRE + _MARGIN + (0, self._rows[surface].start)
        return mesh.with_channels(light_uv=texels / self.size)

    def cleaned(self, light, valid):
        """Blurs the noise out of a bake (bottom row first) and spreads it over the texels that got no light."""
        result = np.zeros_like(light)
        for surface, rows in self._rows.items():
            blur = _CEILING_BLUR if surface == "ceiling" else _BLUR
            weight = valid[rows, :, None].astype(float)
            blurred, share = (ndimage.gaussian_filter(each, (blur, blur, 0)) for each in (light[rows] * weight, weight))
            nearest = ndimage.distance_transform_edt(~valid[rows], return_distances=False, return_indices=True)
            result[rows] = (blurred / np.maximum(share, 1e-6))[tuple(nearest)]
        return result
