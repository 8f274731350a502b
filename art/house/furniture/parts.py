"""What most furniture is made of, divided finely enough to hold baked light."""

import numpy as np

from kit import palette as p
from kit.mesh import Mesh, merge
from kit.node import Node
from kit.shapes import ball, box, card_outline, circle_outline, lathe, puff, sheet, tube

ORIGIN = (0, 0, 0)
LIE_FLAT = (-90, 0, 0)  # turns what faces +z to face up
FACE_FRONT = (90, 0, 0)  # turns what stands up to point along +z


def board(size, color, at=ORIGIN, turn=ORIGIN, radius=0.018, step=0.4):
    """A hard part with chamfered edges."""
    return box(size, color, at, turn, radius, detail=0, step=step)


def plaque(size, color, at=ORIGIN, bevel=0.015):
    """The cheapest box: bevelled in front and open behind, for bricks and books."""
    x, y, z = np.divide(size, 2)
    rings = [[(i * (x - inset), j * (y - inset), depth) for i, j in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
             for inset, depth in ((0, -z), (0, z - bevel), (bevel, z))]
    return (sheet(rings, color, closed=True) + Mesh(rings[-1], [(0, 1, 2), (0, 2, 3)], color)).welded().placed(at)


def block(size, color, at=ORIGIN, turn=ORIGIN, radius=0.05, step=0.35):
    """A part with round edges."""
    return box(size, color, at, turn, radius, step=step)


def cushion(size, color, at=ORIGIN, turn=ORIGIN, radius=0.12):
    """An upholstered part."""
    return box(size, color, at, turn, radius, detail=2, step=0.5)


def pillow(width, height, color, at=ORIGIN, turn=ORIGIN):
    """A scatter cushion that faces z."""
    return puff(card_outline(width, height, height * 0.2, 2), height * 0.42, color, at, turn, rings=3)


def rod(start, end, radius, color, end_radius=None, sides=6):
    """A leg, a bar or a stalk."""
    count = 2 + int(np.linalg.norm(np.subtract(end, start)) / 0.45)
    return tube(np.linspace(start, end, count), np.linspace(radius, end_radius or radius, count), color, sides)


def legs(x, z, height, color=p.WOOD, radius=0.05, splay=0.04):
    """Four tapering legs whose tops are at (±x, height, ±z)."""
    return rod((x + splay, 0.01, z + splay), (x, height, z), radius * 0.62, color, radius, 8).paired(0).paired(2)


def knob(at, color=p.WHITE, radius=0.04):
    return ball(radius, color, at, FACE_FRONT, sides=8)


def disc(radius, height, color, at=ORIGIN, sides=24):
    """A round top or seat that stands on `at`."""
    edge = height * 0.35
    profile = [(0, 0), (radius - edge, 0), (radius, edge), (radius, height - edge), (radius - edge, height),
               (radius * 0.55, height), (0, height)]
    return lathe(profile, color, at, sides=sides)


def ring(radius, count):
    """Points spread round a level circle."""
    return [np.array([x, 0, z]) for x, z in circle_outline(radius, count)]


def drawer(width, height, color, at, knobs=(0,), knob_color=p.WHITE):
    """A drawer's or a door's front, with knobs at those x."""
    return merge(board((width, height, 0.05), color), [knob((x, 0, 0.055), knob_color) for x in knobs]).placed(at)


def standing(name, parts, width, height, depth, z=0):
    """A node for the parts, with one collider from the floor up."""
    return Node(name, merge(parts)).box_collider((width, height, depth), (0, height / 2, z))


def add_basin_colliders(node, outer, inner, bottom, rim, z=0):
    """A solid block with a hollow in its top. `outer` and `inner` are (width, depth); the hollow's middle is at `z`."""
    (width, depth), (hollow_width, hollow_depth) = outer, inner
    node.box_collider((width, bottom, depth), (0, bottom / 2, 0))
    level, height = (bottom + rim) / 2, rim - bottom
    for side in (-1, 1):
        node.box_collider(((width - hollow_width) / 2, height, depth), (side * (width + hollow_width) / 4, level, 0))
        near, far = z + side * hollow_depth / 2, side * depth / 2
        node.box_collider((width, height, abs(far - near)), (0, level, (near + far) / 2))
    return node
