"""The baby's furniture."""

import numpy as np

from house.furniture.dressing import PASTELS
from house.furniture.parts import (LIE_FLAT, add_basin_colliders, block, board, cushion, drawer, legs, pillow, rod,
                                   standing)
from house.plan import COUNTER
from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.node import Node
from kit.shapes import ball, heart_outline, limb, puff, star, torus, tube

MATTRESS = 0.7
HIGH_SEAT = 1.0
SIDEWAYS = (0, 90, 0)


def cot():
    """Its head is at +x. The front rail is low and has no collider, so that she can see and reach the baby."""
    end = block((0.06, 0.9, 1.0), p.WHITE, radius=0.028, step=0.14).warped(_arched)
    ends = [end.placed((0.96, 0.82, 0)), star(0.15, p.YELLOW, (1.0, 1.05, 0), SIDEWAYS),
            star(0.1, p.YELLOW, (0.92, 1.2, 0), SIDEWAYS),
            (rod((0.96, 0.01, 0.52), (0.96, 1.38, 0.52), 0.04, p.WHITE, 0.048, 8)
             + ball(0.068, p.WOOD, (0.96, 1.45, 0.52), sides=10)).paired(2)]
    sides = [[board((1.9, 0.07, 0.07), p.WOOD, (0, top, z)), board((1.9, 0.12, 0.05), p.WHITE, (0, 0.46, z)),
              [tube(np.linspace((x, 0.5, z), (x, top, z), 3), 0.021, p.WHITE, 6, False)
               for x in np.linspace(-0.8, 0.8, 10)]]
             for z, top in ((0.52, 1.05), (-0.52, 1.3))]
    bedding = [block((1.82, 0.2, 0.96), p.SNOW, (0, MATTRESS - 0.11, 0), radius=0.06, step=0.25),
               block((1.1, 0.2, 0.99), p.BLUE, (-0.37, MATTRESS - 0.09, 0), radius=0.07, step=0.22),
               block((0.16, 0.2, 1.0), p.WHITE, (0.2, MATTRESS - 0.08, 0), radius=0.07),
               pillow(0.4, 0.6, p.YELLOW).placed(scale=(1, 1, 0.5)).placed((0.66, MATTRESS + 0.02, 0), LIE_FLAT)]
    node = standing("Cot", [merge(ends).paired(), sides, bedding, _mobile()], 2.0, MATTRESS, 1.12)
    for x in (-0.96, 0.96):
        node.box_collider((0.08, 0.7, 1.12), (x, MATTRESS + 0.35, 0))
    node.box_collider((2.0, 0.65, 0.08), (0, MATTRESS + 0.325, -0.52))
    return node.point("Mattress", (0, MATTRESS, 0))


def changing_table():
    """The pad is at +x, and the rest of the top is free for powder and nappies."""
    top = COUNTER - 0.06
    parts = [block((2.5, 0.98, 0.9), p.WHITE, (0, top - 0.54, 0)),
             board((2.6, 0.07, 1.0), p.WOOD, (0, top - 0.035, 0), step=0.28),
             legs(1.1, 0.33, 0.24, radius=0.055),
             block((1.5, 0.08, 0.84), p.BUTTER, (0.5, COUNTER - 0.04, 0), radius=0.038, step=0.25),
             limb((-0.17, COUNTER, 0.38), (1.17, COUNTER, 0.38), 0.055, p.YELLOW, sides=8, rings=3).paired(2)]
    for row, color in enumerate((p.BLUE, p.MINT, p.PINK)):
        parts.append(drawer(1.13, 0.26, color, (0.595, 0.4 + 0.3 * row, 0.45), (-0.28, 0.28)).paired())
    node = standing("ChangingTable", parts, 2.6, top, 1.0).box_collider((1.5, 0.06, 0.84), (0.5, COUNTER - 0.03, 0))
    return (node.point("ChangingPad", (0.5, COUNTER, 0)).point("PowderSpot", (-0.45, top, 0.28))
            .point("NappySpot", (-0.88, top, 0)))


def high_chair():
    """Open in front, with only a low tray, so that all of the baby can be seen and reached."""
    parts = [
        legs(0.27, 0.24, HIGH_SEAT - 0.1, radius=0.05, splay=0.16),
        rod((-0.37, 0.38, 0.34), (0.37, 0.38, 0.34), 0.025, p.WOOD).paired(2),
        board((0.7, 0.05, 0.22), p.WHITE, (0, 0.55, 0.37)),
        block((0.82, 0.12, 0.74), p.WHITE, (0, HIGH_SEAT - 0.1, 0)),
        block((0.68, 0.08, 0.66), p.YELLOW, (0, HIGH_SEAT - 0.04, 0.02), radius=0.038),
        block((0.09, 0.7, 0.82), p.WHITE, radius=0.04, step=0.14).warped(_arched).placed((0, HIGH_SEAT + 0.26, -0.36),
                                                                                         SIDEWAYS),
        cushion((0.64, 0.6, 0.1), p.YELLOW, (0, HIGH_SEAT + 0.32, -0.3), radius=0.048),
        puff(heart_outline(0.13), 0.05, p.PINK, (0, HIGH_SEAT + 0.35, -0.41)),
        tube(maths.rounded([(0.39, HIGH_SEAT + 0.26, -0.34), (0.41, HIGH_SEAT + 0.26, 0.3),
                            (0.37, HIGH_SEAT - 0.08, 0.3)]),
             0.04, p.MINT).paired(),
        block((0.9, 0.05, 0.24), p.MINT, (0, HIGH_SEAT + 0.25, 0.4), radius=0.024),
    ]
    node = standing("HighChair", parts, 0.86, HIGH_SEAT, 0.8).box_collider((0.82, 0.7, 0.12),
                                                                           (0, HIGH_SEAT + 0.35, -0.36))
    return node.point("BabySeat", (0, HIGH_SEAT, -0.04))


def nappy_bin(color=p.TEAL):
    """Square and shallow: its colliders are its shape, and whatever lies in it can be seen from the front."""
    height, floor, width, wall = 0.75, 0.55, 0.92, 0.08
    hollow = width - 2 * wall
    middle = (width - wall) / 2
    parts = [block((width, height, wall), color, (0, height / 2, middle), radius=0.035).paired(2),
             block((wall, height, hollow + 0.02), color, (middle, height / 2, 0), radius=0.035).paired(),
             board((hollow, floor, hollow), p.WHITE, (0, floor / 2, 0)),
             board((width + 0.03, 0.05, wall + 0.03), p.WHITE, (0, height, middle), radius=0.022).paired(2),
             board((wall + 0.03, 0.05, hollow), p.WHITE, (middle, height, 0), radius=0.022).paired(),
             star(0.13, p.WHITE, (0, height * 0.5, width / 2 + 0.01))]
    node = add_basin_colliders(Node("Bin", merge(parts)), (width, width), (hollow, hollow), floor, height)
    return node.point("BinInside", (0, floor, 0)).point("BinLabel", (0, height + 0.5, 0))


def _arched(points):
    """Raises the top edge of an upright panel that runs along z."""
    height = points[:, 1] / points[:, 1].max()
    points[:, 1] += (height + 1) / 2 * 0.2 * np.cos(points[:, 2] / points[:, 2].max() * np.pi / 2)
    return points


def _mobile():
    hub = np.array([0.3, 2.15, 0])
    arm = [(0.3, 1.3, -0.52)] + [(0.3, y, z) for z, y in maths.arc(0.26, 180, 0, 8, (-0.26, 2.2))] + [hub]
    parts = [tube(arm, 0.016, p.WOOD, 6), torus(0.26, 0.014, p.WOOD, hub, sides=14, tube_sides=4)]
    for index, color in enumerate(PASTELS[:5]):
        drop = 0.24 + 0.08 * (index % 2)
        charm = tube([(0, 0, 0), (0, 0, 0.25), (0, -0.01, 0.26), (0, -drop, 0.26)], 0.005, p.WHITE, 3, False)
        parts.append((charm + star(0.085, color, (0, -drop - 0.05, 0.26),
                                   (0, 30 - 72 * index, 0))).placed(hub, (0, 72 * index, 0)))
    return merge(parts)
