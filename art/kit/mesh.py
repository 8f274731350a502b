"""A triangle mesh with a colour for each vertex. Every operation returns a new mesh."""

from dataclasses import dataclass, field, replace

import numpy as np

from kit import maths, palette


@dataclass(eq=False)
class Mesh:
    """Triangles (a, b, c) face along cross(b - a, c - a). Shading is smooth wherever they share vertices."""

    positions: np.ndarray
    triangles: np.ndarray
    colors: np.ndarray = palette.SNOW
    # Further values per vertex: "uv" and "light_uv" have their origin at a picture's lower left.
    channels: dict = field(default_factory=dict)

    def __post_init__(self):
        self.positions = np.asarray(self.positions, float).reshape(-1, 3)
        self.triangles = np.asarray(self.triangles, int).reshape(-1, 3)
        self.colors = np.broadcast_to(palette.linear(self.colors), self.positions.shape)

    def __add__(self, other):
        return merge(self, other)

    def transformed(self, matrix):
        """Moved by a 4x4 matrix; one that mirrors keeps the faces pointing outwards."""
        moved = replace(self, positions=self.positions @ matrix[:3, :3].T + matrix[:3, 3])
        return moved.flipped() if np.linalg.det(matrix[:3, :3]) < 0 else moved

    def placed(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1):
        """Scaled and turned about the origin, then moved."""
        return self.transformed(maths.matrix(at, turn, scale))

    def mirrored(self, axis=0):
        """The mirror image along an axis (0 is x)."""
        return self.placed(scale=1 - 2 * np.eye(3)[axis])

    def paired(self, axis=0):
        """Together with its mirror image."""
        return self + self.mirrored(axis)

    def flipped(self):
        """Turned inside out."""
        return replace(self, triangles=self.triangles[:, ::-1])

    def two_sided(self):
        """Visible from behind as well: for leaves and cloth."""
        return self + self.flipped()

    def warped(self, function):
        """With the positions that `function` gives for the (n, 3) array of the present ones."""
        return replace(self, positions=function(self.positions.copy()))

    def painted(self, color, amount=1.0):
        """Blended towards a colour; both may be given per vertex."""
        return replace(self, colors=maths.mix(self.colors, palette.linear(color), amount))

    def with_channels(self, **channels):
        """With further values for each vertex."""
        return replace(self, channels={**self.channels, **channels})

    def selected(self, keep):
        """Only the triangles of a mask, and the vertices that they use."""
        used, triangles = np.unique(self.triangles[keep], return_inverse=True)
        channels = {name: values[used] for name, values in self.channels.items()}
        return Mesh(self.positions[used], triangles, self.colors[used], channels)

    def painted_faces(self, mask, color):
        """With a crisp border round the triangles of a mask, which take the colour."""
        return self.selected(~mask) + self.selected(mask).painted(color)

    def welded(self):
        """With vertices at the same place joined, and collapsed triangles dropped."""
        places = np.round(self.positions * 1e6).astype(np.int64)
        _, first, group = np.unique(places, axis=0, return_index=True, return_inverse=True)
        return self.rejoined(first[group])

    def rejoined(self, stand_ins):
        """With each vertex replaced by its stand-in, and collapsed triangles dropped."""
        corners = stand_ins[self.triangles]
        return replace(self, triangles=corners).selected((corners != np.roll(corners, 1, axis=1)).all(axis=1))

    def centers(self):
        """The middle of each triangle."""
        return self.positions[self.triangles].mean(axis=1)

    def face_normals(self):
        """Each triangle's normal, at the length of twice its area."""
        a, b, c = self.positions[self.triangles].transpose(1, 0, 2)
        return np.cross(b - a, c - a)

    def normals(self):
        """Vertex normals, weighted by area so that flat faces stay flat up to their rounded edges."""
        sums = np.zeros_like(self.positions)
        np.add.at(sums, self.triangles, self.face_normals()[:, None])
        sums[~sums.any(axis=1)] = (0, 1, 0)
        return maths.unit(sums)

    def bounds(self):
        """The lowest and the highest corner."""
        return self.positions.min(axis=0), self.positions.max(axis=0)

    def relaxed(self, values, passes=1, weights=None):
        """Rows of values per vertex, averaged with their neighbours'; a vertex counts by its weight."""
        weights = np.ones((len(values), 1)) if weights is None else weights[:, None]
        for _ in range(passes):
            weighted = np.hstack([values * weights, weights])
            sums = weighted.copy()
            np.add.at(sums, self.triangles, weighted[self.triangles].sum(axis=1, keepdims=True))
            values = sums[:, :-1] / sums[:, -1:]
        return values


def merge(*parts):
    """One mesh from meshes and any nesting of lists of them. Channels that all of them have are kept."""
    meshes = [part if isinstance(part, Mesh) else merge(*part) for part in parts]
    meshes = [mesh for mesh in meshes if len(mesh.positions)]
    if not meshes:
        return Mesh([], [])
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    shared = [name for name in meshes[0].channels if all(name in mesh.channels for mesh in meshes)]
    return Mesh(
        np.vstack([mesh.positions for mesh in meshes]),
        np.vstack([mesh.triangles + start for mesh, start in zip(meshes, starts)]),
        np.vstack([mesh.colors for mesh in meshes]),
        {name: np.concatenate([mesh.channels[name] for mesh in meshes]) for name in shared},
    )
