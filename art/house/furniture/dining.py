"""The dining room's furniture."""

import numpy as np

from house.furniture import dressing
from house.furniture.living import sideboard
from house.furniture.parts import FACE_FRONT, block, board, legs, rod, standing
from house.plan import SEAT, TABLE
from kit import palette as p
from kit.mesh import merge
from kit.shapes import ball, card_outline, circle_outline, flat, heart_outline, lathe, puff, sheet

TABLE_LENGTH = 3.0
TABLE_WIDTH = 1.4
_HEM = 0.26  # how far the cloth hangs down


def dining_table():
    """Laid for a guest who sits at -z."""
    edge = _evenly(card_outline(TABLE_LENGTH, TABLE_WIDTH, 0.35, 5), 96)
    wave = np.cos(np.arange(len(edge)) * np.pi / 2)

    def round_the_edge(size, height):
        return np.column_stack([edge[:, 0] * size, np.broadcast_to(height, len(edge)), -edge[:, 1] * size])

    hem = round_the_edge(1.02 + 0.012 * wave, TABLE - _HEM + 0.015 * wave)
    border = round_the_edge(1.015 + 0.009 * wave, TABLE - _HEM + 0.07)
    cloth = sheet([border, round_the_edge(1, TABLE - 0.03),
                   *(round_the_edge(size, TABLE) for size in (0.975, 0.55, 0))],
                  p.WHITE, closed=True).welded()
    parts = [cloth, sheet([hem, border], p.PINK, closed=True), legs(1.2, 0.45, TABLE - 0.05, radius=0.085),
             board((TABLE_LENGTH - 0.3, 0.008, 0.4), p.BLUSH, (0, TABLE, 0), radius=0.003),
             dressing.flowers(p.LILAC).placed((1.0, TABLE, 0))]
    node = standing("DiningTable", parts, TABLE_LENGTH, TABLE, TABLE_WIDTH)
    return node.point("MainDishSpot", (0, TABLE, -0.32)).point("PlateSpot1", (-1.05, TABLE, 0.3)).point("PlateSpot2",
                                                                                                        (0, TABLE, 0.4))


def chair(name, color):
    top = 1.55
    post = rod((0.33, SEAT - 0.1, -0.34), (0.35, top, -0.42), 0.04, p.WHITE,
               sides=8) + ball(0.055, p.WOOD, (0.35, top + 0.05, -0.42), sides=8)
    parts = [legs(0.31, 0.3, SEAT - 0.12, p.WHITE),
             block((0.8, 0.08, 0.78), p.WHITE, (0, SEAT - 0.12, 0), radius=0.035),
             block((0.72, 0.1, 0.7), color, (0, SEAT - 0.045, 0.02), radius=0.048), post.paired(),
             block((0.68, 0.26, 0.06), color, (0, top - 0.16, -0.41), radius=0.028),
             puff(heart_outline(0.08, 14), 0.1, p.WHITE, (0, top - 0.16, -0.41), rings=1),
             [rod((x, SEAT - 0.1, -0.34), (x, top - 0.25, -0.41), 0.02, p.WHITE) for x in (-0.17, 0, 0.17)]]
    return standing(name, parts, 0.8, SEAT, 0.8).box_collider((0.8, top - SEAT, 0.12), (0, (top + SEAT) / 2, -0.38))


def dresser():
    """A cupboard with a rack of show plates, high enough to be plainly out of use."""
    width, height = 2.4, 2.95
    plate = lathe([(0.2, 0.03), (0.13, 0.02)], p.SNOW, turn=FACE_FRONT, sides=14)
    rack = [board((width - 0.1, height - 1.15, 0.04), p.SEAFOAM, (0, (height + 1.15) / 2, -0.32), step=0.3),
            board((0.07, height - 1.15, 0.36), p.WHITE, (width / 2 - 0.07, (height + 1.15) / 2, -0.17)).paired(),
            block((width + 0.06, 0.12, 0.46), p.WOOD, (0, height, -0.12), step=0.7)]
    for row, level in enumerate((1.75, 2.32)):
        rack.append(board((width - 0.2, 0.05, 0.32), p.WHITE, (0, level - 0.025, -0.17)))
        rack += [(plate + flat(circle_outline(0.135, 14), dressing.PASTELS[(index + 2 * row) % 5], (0, 0, 0.024)))
                 .placed((x, level + 0.2, -0.2), (-10, 0, 0)) for index, x in enumerate(np.linspace(-0.84, 0.84, 4))]
    jars = [dressing.jar(color, size).placed((x, 1.15, 0))
            for x, color, size in ((-0.7, p.PINK, 0.3), (-0.42, p.YELLOW, 0.22), (0.7, p.BLUE, 0.26))]
    return standing("Dresser", merge(sideboard(width, [p.MINT] * 4).mesh, rack, jars), width, height, 0.7)


def _evenly(outline, count):
    """That many points at equal distances round an outline."""
    loop = np.vstack([outline, outline[:1]])
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(loop, axis=0), axis=1))])
    wanted = np.linspace(0, along[-1], count, endpoint=False)
    return np.column_stack([np.interp(wanted, along, values) for values in loop.T])
