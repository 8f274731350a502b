"""Rounded solids. Each takes its measures, then its colour, then where it goes (`at`, `turn`)."""

import numpy as np

from kit import maths
from kit.mesh import Mesh, merge

ORIGIN = (0, 0, 0)


def sheet(points, color, closed=False):
    """A surface through (rows, columns, 3) points, facing cross(along a row, across the rows).

    `closed` joins the last column to the first.
    """
    points = np.asarray(points, float)
    index = np.arange(points.shape[0] * points.shape[1]).reshape(points.shape[:2])
    if closed:
        index = np.hstack([index, index[:, :1]])
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    return Mesh(points, np.stack([a, b, c, a, c, d], axis=-1), color)


def box(size, color, at=ORIGIN, turn=ORIGIN, radius=0.02, detail=1, step=np.inf, cuts=None):
    """A box about its middle with rounded edges.

    `detail` 0 is a chamfer (44 triangles), 1 is round (108), 2 suits cushions (300). `step` divides the flat
    faces, so that they can be bent or hold baked light. `cuts` divides them instead only where they are needed: three
    lists of places along x, y and z, from the middle.
    """
    half = maths.vector(size) / 2
    radius = min(radius, half.min() * 0.98)
    inner = half - radius
    rim = radius * np.tan(np.linspace(0, np.pi / 4, max(detail, 1) + 1)[1:])
    ticks = []
    for axis, reach in enumerate(inner):
        if cuts is None:
            flat = np.linspace(-reach, reach, max(1, round(2 * reach / step)) + 1)
        else:
            # To the millimetre, so that two cuts in the same place leave no sliver between them.
            inside = sorted({round(cut, 3) for cut in cuts[axis] if -reach < cut < reach})
            flat = np.array([-reach, *inside, reach])
        ticks.append(np.concatenate([-reach - rim[::-1], flat, reach + rim]))

    faces = []
    for axis in range(3):
        across, along = np.meshgrid(ticks[(axis + 1) % 3], ticks[(axis + 2) % 3])
        points = np.stack([np.full_like(across, half[axis]), across, along], axis=-1)
        faces.append(sheet(np.roll(points, axis, axis=-1), color).paired(axis))

    def round_off(points):
        core = np.clip(points, -inner, inner)
        outward = points - core
        if detail == 0:
            outward = outward * np.eye(3)[(np.abs(outward) > radius / 2).argmax(axis=1)]
        return core + maths.unit(outward) * radius

    return merge(faces).warped(round_off).welded().placed(at, turn)


def lathe(profile, color, at=ORIGIN, turn=ORIGIN, sides=16):
    """Spins (radius, height) points about y. Go up the outside and down the inside; repeat a point for a crease."""
    profile = np.asarray(profile, float)
    circle = maths.arc(1, 0, -360, sides)[:-1]
    creases = np.flatnonzero(np.abs(np.diff(profile, axis=0)).sum(axis=1) < 1e-9) + 1
    bands = []
    for run in np.split(profile, creases):
        rings = [[(x * radius, height, z * radius) for x, z in circle] for radius, height in run]
        bands.append(sheet(rings, color, closed=True).welded())
    return merge(bands).placed(at, turn)


def cylinder(radius, height, color, at=ORIGIN, turn=ORIGIN, sides=16, bevel=0.01, top_radius=None):
    """A drum with softened rims that stands on `at`."""
    top = radius if top_radius is None else top_radius
    bevel = min(bevel, height * 0.45, radius / 2, top / 2)
    profile = [(0, 0), (radius - bevel, 0), (radius, bevel), (top, height - bevel), (top - bevel, height), (0, height)]
    return lathe(profile, color, at, turn, sides)


def ball(radius, color, at=ORIGIN, turn=ORIGIN, sides=12):
    """A sphere, or an ellipsoid for three radii."""
    profile = maths.arc(1, -90, 90, max(3, sides * 2 // 3))
    return lathe(profile, color, sides=sides).placed(at, turn, radius)


def limb(start, end, radius, color, end_radius=None, sides=10, rings=1):
    """A capsule between two points, tapering to `end_radius`."""
    end_radius = radius if end_radius is None else end_radius
    reach = maths.vector(end) - start
    length = np.linalg.norm(reach)
    cap_steps = max(1, sides // 4)
    shaft = np.linspace((radius, 0), (end_radius, length), rings + 1)[1:-1]
    foot, head = maths.arc(radius, -90, 0, cap_steps), maths.arc(end_radius, 0, 90, cap_steps, (0, length))
    return lathe(np.vstack([foot, shaft, head]), color, start, maths.upright_to(reach), sides)


def tube(path, radius, color, sides=8, capped=True):
    """A pipe along 3D points (see `maths.rounded`), with one radius or one for each point."""
    path = np.asarray(path, float)
    radii = np.broadcast_to(radius, len(path))
    tangents = maths.unit(np.gradient(path, axis=0))
    side = maths.upright_to(tangents[0]).apply((1, 0, 0))
    circle = maths.arc(1, 0, 360, sides)[:-1]
    rings = []
    for point, tangent, size in zip(path, tangents, radii):
        side = maths.unit(side - tangent * side.dot(tangent))
        rings.append(point + circle @ [side, np.cross(tangent, side)] * size)
    if capped:
        rings.insert(0, np.tile(path[0] - tangents[0] * radii[0] / 2, (sides, 1)))
        rings.append(np.tile(path[-1] + tangents[-1] * radii[-1] / 2, (sides, 1)))
    return sheet(rings, color, closed=True).welded()


def bead(outline, radius, color, at=ORIGIN, turn=ORIGIN, sides=5):
    """A round moulding along a closed outline of (x, y) points, about z = 0."""
    # It starts and ends halfway along the last edge, where the seam lies straight.
    middle = (outline[-1] + outline[0]) / 2
    path = np.vstack([middle, outline, middle])
    return tube(np.column_stack([path, np.zeros(len(path))]), radius, color, sides, capped=False).placed(at, turn)


def torus(radius, thickness, color, at=ORIGIN, turn=ORIGIN, sides=20, tube_sides=8):
    """A ring lying flat, of a tube whose radius is `thickness`."""
    return lathe(maths.arc(thickness, 0, 360, tube_sides, (radius, 0)), color, at, turn, sides)


def flat(outline, color, at=ORIGIN, turn=ORIGIN):
    """The area inside (x, y) points, facing +z."""
    outline = _anticlockwise(outline)
    return Mesh(np.column_stack([outline, np.zeros(len(outline))]), _ears(outline), color).placed(at, turn)


def slab(outline, depth, color, at=ORIGIN, turn=ORIGIN, bevel=0.01, back=True):
    """An outline of (x, y) points, given a depth along z about its middle and softened edges. Without its `back` the
    face towards -z is left out, for what lies on that face and so never shows it."""
    outline = _anticlockwise(outline)
    bevel = min(bevel, depth * 0.45)
    along = maths.unit(maths.unit(np.roll(outline, -1, 0) - outline) + maths.unit(outline - np.roll(outline, 1, 0)))
    inset = outline + along[:, ::-1] * (-bevel, bevel)
    layers = [(inset, -depth / 2), (outline, bevel - depth / 2), (outline, depth / 2 - bevel), (inset, depth / 2)]
    rim = sheet([np.column_stack([ring, np.full(len(ring), z)]) for ring, z in layers], color, closed=True)
    front = flat(inset, color, (0, 0, depth / 2))
    return (rim + (front.paired(2) if back else front)).welded().placed(at, turn)


def puff(outline, depth, color, at=ORIGIN, turn=ORIGIN, rings=2):
    """An outline blown up like a cushion along z. All of it must be in sight of (0, 0)."""
    outline = _anticlockwise(outline)
    layers = [np.column_stack([outline * size, np.full(len(outline), z * depth / 2)])
              for size, z in maths.arc(1, -90, 90, 2 * rings)]
    return sheet(layers, color, closed=True).welded().placed(at, turn)


def star(radius, color, at=ORIGIN, turn=ORIGIN):
    """A plump five-pointed star that faces z."""
    return puff(star_outline(radius), radius * 0.6, color, at, turn)


def star_outline(radius):
    """Five blunt points, one of them up."""
    corners = maths.arc(radius, 90, 450, 10)[:-1] * np.tile([[1.15], [0.52]], (5, 1))
    return maths.rounded(corners, 1, closed=True)


def heart_outline(radius, steps=20):
    """A heart with its tip down."""
    angle = np.linspace(0, 2 * np.pi, steps, endpoint=False)
    height = 13 * np.cos(angle) - 5 * np.cos(2 * angle) - 2 * np.cos(3 * angle) - np.cos(4 * angle)
    return np.column_stack([np.sin(angle) ** 3, (height + 2) / 16]) * radius


def circle_outline(radius, steps=16):
    """A circle, or an ellipse for two radii."""
    return maths.arc(1, 0, 360, steps)[:-1] * radius


def card_outline(width, height, radius, steps=3):
    """A rectangle with rounded corners."""
    x, y = width / 2 - radius, height / 2 - radius
    corners = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return np.vstack([maths.arc(radius, 90 * i, 90 * i + 90, steps, corner) for i, corner in enumerate(corners)])


def _anticlockwise(outline):
    outline = np.asarray(outline, float)
    return outline if np.cross(outline, np.roll(outline, -1, axis=0)).sum() > 0 else outline[::-1]


def _ears(outline):
    """Triangulates an anticlockwise outline by cutting off its shortest free corner again and again."""
    left = list(range(len(outline)))

    def cost(ear):
        a, b, c = outline[list(ear)]
        others = outline[[index for index in left if index not in ear]]
        inside = np.all([np.cross(q - p, others - p) > -1e-12 for p, q in ((a, b), (b, c), (c, a))], axis=0)
        return np.cross(b - a, c - a) <= 1e-12 or inside.any(), np.linalg.norm(c - a)

    triangles = []
    while len(left) > 3:
        ear = min(zip(left[-1:] + left[:-1], left, left[1:] + left[:1]), key=cost)
        triangles.append(ear)
        left.remove(ear[1])
    return triangles + [left]
