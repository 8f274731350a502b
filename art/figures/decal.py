"""Flat drawings laid onto a curved piece of clay: eyes, mouths, badges and the like."""

import numpy as np

from kit import maths
from kit.shapes import sheet

FIRST_LIFT = 0.002  # metres above the clay; clears the corners of its triangles
LAYER_LIFT = 0.0009  # metres between layers
CANVAS_DEPTH = 2.0  # metres in front of the origin, from where drawings are projected back


def arc(centre, half_width, half_height, start, end, count):
    """Points along an ellipse between two angles in degrees."""
    return maths.arc((half_width, half_height), start, end, count - 1, centre)


def ellipse(centre, half_width, half_height, count=20):
    """The outline of an ellipse."""
    return arc(centre, half_width, half_height, 0, 360, count + 1)[:-1]


def taper(count):
    """The widths along a brush stroke: full in the middle and thin at the ends."""
    return np.sin(np.linspace(0.12, np.pi - 0.12, count)) ** 0.55


class Canvas:
    """A sheet in front of a piece of clay, with an origin and a unit of its own; `flip` -1 mirrors it."""

    def __init__(self, clay, origin=(0, 0), size=1.0, flip=1):
        self.clay = clay
        self.origin = origin
        self.axes = np.array([size * flip, size])

    def place(self, spots, layer=0):
        """The points of the model that spots of the sheet fall on."""
        flat = np.asarray(spots) * self.axes + self.origin
        origins = np.column_stack([flat, np.full(len(flat), CANVAS_DEPTH)])
        return self.clay.hit(origins, (0, 0, -1), FIRST_LIFT + layer * LAYER_LIFT)

    def patch(self, outline, color, layer=0, rings=(0.55, 1)):
        """Fills an outline whose whole edge is in sight of its middle. The last ring of points is the outline."""
        outline = np.asarray(outline, float)
        middle = outline.mean(axis=0)
        rows = [self.place(middle + (outline - middle) * ring, layer) for ring in (0, *rings)]
        disc = sheet(rows, color, closed=True)
        index = np.arange(len(disc.positions))
        return self._finished(disc.rejoined(np.where(index < len(outline), 0, index)))

    def line(self, path, half_width, color, layer=0, tapered=True):
        """A brush stroke along a path."""
        path = np.asarray(path, float)
        sideways = maths.unit(np.gradient(path, axis=0))[:, ::-1] * (1, -1) * half_width
        if tapered:
            sideways *= taper(len(path))[:, None]
        return self._finished(sheet([self.place(path - sideways, layer), self.place(path + sideways, layer)], color))

    def _finished(self, mesh):
        if mesh.face_normals()[:, 2].sum() < 0:
            mesh = mesh.flipped()
        return mesh.with_channels(normal=self.clay.normals(mesh.positions, step=0.01))
