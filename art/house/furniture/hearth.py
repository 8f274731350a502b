"""The fireplace and what belongs to it."""

import numpy as np

from house import motifs
from house.building.bake import Light
from house.furniture import dressing
from house.furniture.parts import FACE_FRONT, add_basin_colliders, block, board, disc, plaque, rod, standing
from house.plan import CEILING
from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.node import UNLIT, Node
from kit.shapes import ball, cylinder, lathe, torus, tube

_BED = 0.6  # raised, so that a poker in her hand reaches the fire
_LINTEL = 1.8
_MANTEL = 2.15
_OPENING = 1.5
_WIDTH = 2.5
_DEPTH = 1.0
_BRICKS = ("#eda58c", "#e8967a", "#f2b49c")


def fireplace():
    pier = (_WIDTH - _OPENING) / 2
    pier_x, front = (_WIDTH - pier) / 2, _DEPTH / 2
    parts = [
        board((_WIDTH - 0.04, _BED - 0.08, _DEPTH), p.CREAM, (0, _BED / 2 - 0.04, 0), step=0.6),
        block((_WIDTH + 0.1, 0.1, _DEPTH + 0.2), p.WHITE, (0, _BED - 0.05, 0.1), radius=0.04, step=0.28),
        board((pier - 0.04, _LINTEL - _BED, _DEPTH - 0.04), p.CREAM, (pier_x, (_LINTEL + _BED) / 2, 0)).paired(),
        board((_OPENING + 0.1, _LINTEL - _BED, 0.1), "#7d5a5c", (0, (_LINTEL + _BED) / 2, 0.05 - front), step=0.3),
        board((0.04, _LINTEL - _BED, _DEPTH - 0.2), "#96696a",
              (_OPENING / 2 + 0.01, (_LINTEL + _BED) / 2, -0.08)).paired(),
        block((_WIDTH, _MANTEL - _LINTEL - 0.08, _DEPTH + 0.04), p.WHITE, (0, (_MANTEL + _LINTEL) / 2 - 0.04, 0.02)),
        block((_WIDTH + 0.24, 0.1, _DEPTH + 0.16), p.WOOD, (0, _MANTEL - 0.05, 0.08), radius=0.04),
        board((_WIDTH - 0.4, CEILING - _MANTEL, 0.6), p.CREAM, (0, (CEILING + _MANTEL) / 2, 0.3 - front), step=0.3),
        _bricks(_WIDTH - 0.04, 0.02, _BED - 0.1, 3).placed((0, 0, front)),
        _bricks(pier, _BED, _LINTEL, 7).placed((pier_x, 0, front - 0.03)).paired(),
        board((_OPENING, 0.02, _DEPTH - 0.1), "#7d5a5c", (0, _BED, -0.03)),
        _grate(), dressing.flowers(p.TEAL).placed((0.9, _MANTEL, 0.35), scale=0.9),
    ]
    node = standing("Fireplace", parts, _WIDTH, _BED, _DEPTH + 0.2, 0.1)
    for side in (-1, 1):
        node.box_collider((pier, _MANTEL, _DEPTH), (side * pier_x, _MANTEL / 2, 0))
    node.box_collider((_OPENING, _MANTEL, 0.12), (0, _MANTEL / 2, 0.06 - front))
    node.box_collider((_WIDTH, CEILING - _LINTEL, _DEPTH), (0, (CEILING + _LINTEL) / 2, 0))
    node.box_collider((_OPENING, 0.2, 0.06), (0, _BED + 0.1, front + 0.05))

    embers = [ball((0.08, 0.045, 0.07), (p.RED, p.ORANGE, p.COCOA)[index % 3], (x, _BED + 0.01, z), sides=6)
              for index, (x, z) in enumerate(np.random.default_rng(3).uniform((-0.42, -0.22), (0.42, 0.25), (12, 2)))]
    return node.add(Node("Embers", merge(embers), UNLIT), Light("Firelight", at=(0, _BED + 0.45, 0.3), watts=9)).point(
        "FireBed", (0, _BED, 0))


def mantel_ornaments():
    """To be stood where the fireplace stands."""
    candles = ((-1.0, 0.34), (-0.78, 0.22))
    sticks = [[disc(0.09, 0.04, p.GOLD, (x, _MANTEL, 0.4), 10),
               cylinder(0.05, height, p.BUTTER, (x, _MANTEL + 0.04, 0.4), sides=8)]
              for x, height in candles]
    flames = [ball((0.028, 0.055, 0.028), p.ORANGE, (x, _MANTEL + height + 0.1, 0.4), sides=6) for x, height in candles]
    landscape = (motifs.dot(p.YELLOW, (0.95, 0.65), 0.25) + motifs.moved(motifs.cloud(), (-0.8, 0.65), 0.4)
                 + motifs.card(p.LIME, 3.2, 0.5, (0, -0.9)) + motifs.moved(motifs.cottage(), (0.35, -0.15), 0.7)
                 + motifs.moved(motifs.tree(), (-0.85, -0.2), 0.6))
    picture = dressing.picture(landscape, 1.3, 0.95, p.SKY)
    picture.at = (0, 2.98, 0.6 - _DEPTH / 2)
    return Node("Mantel", merge(sticks)).add(Node("Flames", merge(flames), UNLIT), picture)


def woodpile():
    """Logs in a cradle, with their cut ends to the front."""
    radius = 0.14
    bark = lathe([(radius * 0.9, -0.4), (radius, -0.37), (radius, 0.37), (radius * 0.9, 0.4)], p.WALNUT, sides=9)
    end = merge(lathe([(radius * size, 0.4 + lift), (0, 0.4 + lift)], color, sides=9)
                for size, lift, color in ((0.9, 0, p.SAND), (0.55, 0.004, p.WOOD)))
    logs = [(bark.painted(p.OAK, 0.3 * ((row + column) % 3)) + end.paired(1)).placed(
        ((column - (count - 1) / 2) * 2.05 * radius, 0.26 + row * 1.76 * radius, 0.04 * (column % 2)), FACE_FRONT)
        for row, count in enumerate((4, 3, 4)) for column in range(count)]
    cradle = tube(maths.rounded([(-0.62, 1.0, 0.28), (-0.64, 0.08, 0.28), (-0.3, 0.08, 0.28), (0.3, 0.08, 0.28),
                                 (0.64, 0.08, 0.28), (0.62, 1.0, 0.28)]), 0.028, p.SLATE, 6)
    feet = ball(0.05, p.GOLD, (0.62, 1.03, 0.28), sides=8) + ball(0.05, p.SLATE, (0.45, 0.04, 0.28), sides=6)
    node = standing("Woodpile", [logs, (cradle + feet.paired()).paired(2)], 1.3, 0.9, 0.86)
    return node.point("LogSpot", (0, 0.9, 0))


def poker_stand():
    """A narrow pail that keeps the poker upright."""
    height = 0.55
    pail = lathe([(0.21, 0), (0.17, 0.08), (0.17, 0.3), (0.2, height), (0.17, height), (0.14, 0.1), (0, 0.08)], p.GOLD)
    return add_basin_colliders(Node("PokerStand", pail), (0.42, 0.42), (0.26, 0.26), 0.08, height)


def _bricks(width, bottom, top, courses):
    """Bricks that stand a little proud of the plane z = 0."""
    height, count = (top - bottom) / courses, max(1, round(width / 0.42))
    bricks = []
    for course in range(courses):
        joints = np.unique(np.clip((np.arange(count + 2) - 0.5 * (course % 2)) / count, 0, 1)) * width - width / 2
        bricks += [plaque((right - left - 0.025, height - 0.025, 0.06), _BRICKS[(2 * course + index) % 3],
                          ((left + right) / 2, bottom + (course + 0.5) * height, 0))
                   for index, (left, right) in enumerate(zip(joints, joints[1:]))]
    return merge(bricks)


def _grate():
    z = _DEPTH / 2 + 0.05
    hoops = [torus(0.075, 0.012, p.SLATE, (x, _BED + 0.09, z), FACE_FRONT, 10, 4) for x in np.linspace(-0.6, 0.6, 8)]
    post = rod((0.72, _BED, z), (0.72, _BED + 0.24, z), 0.02, p.SLATE) + ball(0.045, p.GOLD, (0.72, _BED + 0.27, z),
                                                                              sides=8)
    return merge(hoops, post.paired(), rod((-0.72, _BED + 0.18, z), (0.72, _BED + 0.18, z), 0.018, p.SLATE))
