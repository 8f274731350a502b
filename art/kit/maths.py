"""Small numeric helpers, in the game's coordinates: x right, y up, z forward."""

import numpy as np
from scipy.spatial.transform import Rotation


def vector(value):
    """Three floats; a single number stands for all three."""
    return np.broadcast_to(np.asarray(value, float), 3).copy()


def unit(vectors):
    """The vectors at length one; zero stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def smoothstep(start, end, value):
    """Eases from 0 at `start` to 1 at `end`, which may be the smaller of the two."""
    amount = np.clip((value - start) / (end - start), 0, 1)
    return amount * amount * (3 - 2 * amount)


def mix(first, second, amount):
    """Blends colours or points by one amount each."""
    return first + (second - first) * np.asarray(amount, float)[..., None]


def rotation(turn):
    """The rotation for Euler degrees (x, y, z), applied z, then x, then y. A Rotation passes through."""
    if isinstance(turn, Rotation):
        return turn
    return Rotation.from_euler("zxy", [turn[2], turn[0], turn[1]], degrees=True)


def upright_to(direction):
    """The shortest rotation that takes +y to `direction`."""
    x, y, z = unit(direction)
    if y < -0.999999:
        return rotation((180, 0, 0))
    return Rotation.from_quat([z, 0, -x, 1 + y])


def matrix(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    """The 4x4 matrix that scales, turns and then moves."""
    result = np.eye(4)
    result[:3, :3] = rotation(turn).as_matrix() * vector(scale)
    result[:3, 3] = at
    return result


def arc(radius, start, end, steps, center=(0, 0)):
    """2D points on a circle, from `start` to `end` degrees anticlockwise from +x, both ends included."""
    angles = np.radians(np.linspace(start, end, steps + 1))
    return np.column_stack([np.cos(angles), np.sin(angles)]) * radius + center


def rounded(points, passes=2, closed=False):
    """Cuts the corners of a path or an outline, doubling its points with each pass."""
    points = np.asarray(points, float)
    for _ in range(passes):
        starts = points if closed else points[:-1]
        ends = np.roll(points, -1, axis=0)[:len(starts)]
        cut = np.stack([0.75 * starts + 0.25 * ends, 0.25 * starts + 0.75 * ends], axis=1).reshape(-1, points.shape[1])
        points = cut if closed else np.vstack([points[:1], cut[1:-1], points[-1:]])
    return points
