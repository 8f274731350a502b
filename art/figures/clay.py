"""Sculpting with soft strokes: a figure is a distance field of balls and limbs that melt into each other."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from kit.maths import rotation, unit
from kit.mesh import Mesh

GRADIENT_STEP = 1e-3  # metres
RAY_STEPS = 48


def melt(first, second, blend):
    """The union of two distance fields, with a fillet about `blend` wide."""
    overlap = np.maximum(blend - np.abs(first - second), 0) / blend
    return np.minimum(first, second) - overlap * overlap * blend / 4


@dataclass
class Stroke:
    """One shape that is added to the clay or carved out of it."""

    distance: Callable
    bone: str
    blend: float
    carves: bool = False


class Clay:
    """One closed, smooth piece of a figure. Each stroke names the bone that moves it."""

    def __init__(self, blend, bone=None):
        self.blend = blend
        self.bone = bone
        self.strokes = []
        self.low = np.full(3, np.inf)
        self.high = np.full(3, -np.inf)

    def ball(self, centre, radii, bone=None, blend=None, turn=(0, 0, 0), carves=False):
        """Adds an ellipsoid."""
        centre = np.asarray(centre, float)
        radii = np.ones(3) * radii
        axes = rotation(turn).as_matrix()

        def distance(points):
            scaled = (points - centre) @ axes / radii + 1e-9
            reach = np.linalg.norm(scaled, axis=-1)
            return reach * (reach - 1) / np.linalg.norm(scaled / radii, axis=-1)

        if not carves:
            self._grow_bounds(centre, np.linalg.norm(axes * radii, axis=1))
        return self._add(distance, bone, blend, carves)

    def limb(self, start, end, start_radius, end_radius, bone=None, blend=None, carves=False):
        """Adds a tapering rod with round ends."""
        start = np.asarray(start, float)
        span = np.asarray(end, float) - start

        def distance(points):
            along = np.clip((points - start) @ span / (span @ span), 0, 1)
            gap = np.linalg.norm(points - start - along[:, None] * span, axis=-1)
            return gap - start_radius - along * (end_radius - start_radius)

        if not carves:
            self._grow_bounds(start, start_radius)
            self._grow_bounds(start + span, end_radius)
        return self._add(distance, bone, blend, carves)

    def lock(self, path, radii, bone=None, blend=None):
        """Adds a chain of rods, such as a lock of hair or a tail."""
        chain = Clay(blend=1e-4)
        for index in range(len(path) - 1):
            chain.limb(path[index], path[index + 1], radii[index], radii[index + 1])
        return self.coat(chain, 0, bone, blend)

    def coat(self, other, thickness, bone=None, blend=None):
        """Adds another piece, grown by `thickness`."""
        self._grow_bounds(other.low, thickness)
        self._grow_bounds(other.high, thickness)
        return self._add(lambda points: other.distance(points) - thickness, bone, blend, False)

    def trim(self, point, normal, blend=None):
        """Cuts away what was added so far on the side of a plane that `normal` points to."""
        normal = unit(normal)
        return self._add(lambda points: (point - points) @ normal, None, blend, True)

    def distance(self, points):
        """How far each point lies outside the surface; negative inside."""
        field = np.full(len(points), 1e3)
        for stroke in self.strokes:
            if stroke.carves:
                field = -melt(-field, stroke.distance(points), stroke.blend)
            else:
                field = melt(field, stroke.distance(points), stroke.blend)
        return field

    def normals(self, points, step=GRADIENT_STEP):
        """The outward direction at each point; a longer step smooths over creases."""
        slopes = [self.distance(points + axis) - self.distance(points - axis) for axis in np.eye(3) * step]
        return unit(np.stack(slopes, axis=-1))

    def settle(self, points, lift=0.0):
        """The points, moved the shortest way to `lift` above the surface."""
        points = np.array(points, float)
        for _ in range(4):
            points -= self.normals(points) * (self.distance(points) - lift)[:, None]
        return points

    def hit(self, origins, direction, lift=0.0):
        """Where rays from outside come within `lift` of the surface."""
        points = np.array(origins, float)
        for _ in range(RAY_STEPS):
            points += unit(direction) * 0.7 * (self.distance(points) - lift)[:, None]
        return points

    def weights(self, points, softness):
        """Each bone's share of each point: the nearest strokes win, over a band about `softness` wide."""
        nearest = {}
        for stroke in self.strokes:
            if not stroke.carves:
                nearest[stroke.bone] = np.minimum(nearest.get(stroke.bone, np.inf), stroke.distance(points))
        closest = np.min(list(nearest.values()), axis=0)
        shares = {bone: np.exp((closest - distance) / softness) for bone, distance in nearest.items()}
        total = sum(shares.values())
        return {bone: share / total for bone, share in shares.items()}

    def _add(self, distance, bone, blend, carves):
        self.strokes.append(Stroke(distance, bone or self.bone, blend or self.blend, carves))
        return self

    def _grow_bounds(self, centre, reach):
        self.low = np.minimum(self.low, centre - reach)
        self.high = np.maximum(self.high, centre + reach)


def _sampled(clay, corners, cell):
    """The distances over a grid: exact near the surface, and those of every third corner elsewhere."""
    sparse = corners[::3, ::3, ::3]
    field = clay.distance(sparse.reshape(-1, 3)).reshape(sparse.shape[:3])
    field = field[np.ix_(*[np.minimum((np.arange(count) + 1) // 3, (count - 1) // 3) for count in corners.shape[:3]])]
    near = np.abs(field) < 3 * cell
    field[near] = clay.distance(corners[near])
    return field


def polygonise(clay, cell):
    """The clay's surface as a fine mesh: one point in each grid cell that the surface passes through."""
    margin = clay.blend + 3 * cell
    axes = [np.arange(low - margin, high + margin, cell) for low, high in zip(clay.low, clay.high)]
    corners = np.stack(np.meshgrid(*axes, indexing="ij"), axis=-1)
    inside = _sampled(clay, corners, cell) < 0
    quads = []
    for axis in range(3):
        step, across, up = np.roll(np.eye(3, dtype=int), -axis, axis=0)
        crossings = np.argwhere(np.diff(inside, axis=axis))
        around = np.stack([crossings - across - up, crossings - up, crossings, crossings - across], axis=1)
        faces_back = inside[tuple((crossings + step).T)]
        around[faces_back] = around[faces_back, ::-1]
        quads.append(around)
    cells, indices = np.unique(np.concatenate(quads).reshape(-1, 3), axis=0, return_inverse=True)
    indices = indices.reshape(-1, 4)
    points = clay.settle(corners[tuple(cells.T)] + cell / 2)
    return Mesh(points, indices[:, [0, 1, 2, 0, 2, 3]])
