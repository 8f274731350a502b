"""The kitchen units, all one metre deep about their origin."""

import numpy as np

from house import motifs
from house.building.bake import Light
from house.furniture.parts import (FACE_FRONT, add_basin_colliders, block, board, disc, drawer, knob, legs, rod,
                                   standing)
from house.plan import COUNTER, TABLE
from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.node import GLOSSY, Node
from kit.shapes import ball, card_outline, cylinder, heart_outline, lathe, puff, sheet, slab, star, torus, tube

DEPTH = 1.0
TOWARDS_UNIT = (0, 180, 0)
_TOP = 0.08


def counter(width, color=p.BLUE, blank=0):
    """A run of cupboards. `blank` metres at its +x end have no doors, for a corner."""
    top = board((width + 0.03, _TOP, DEPTH), p.WOOD, (0, COUNTER - _TOP / 2, 0), step=0.3)
    parts = [_carcass(width, COUNTER - _TOP), top, _fronts(width - blank, color).placed((-blank / 2, 0, 0))]
    return standing("Counter", parts, width, COUNTER, DEPTH)


def sink(color=p.BLUE, width=1.4):
    """The tap is a child with a collider of its own. The water falls 0.85 in front of `SinkStand`."""
    bottom, middle = COUNTER - 0.24, 0.08
    rings = [(width, DEPTH + 0.04, 0.05, 0.95, 0), (width, DEPTH + 0.04, 0.05, COUNTER - 0.02, 0),
             (width - 0.05, DEPTH - 0.01, 0.05, COUNTER + 0.01, 0), (1.1, 0.68, 0.16, COUNTER + 0.01, middle),
             (1.04, 0.62, 0.15, COUNTER - 0.03, middle), (0.98, 0.56, 0.14, bottom + 0.05, middle),
             (0.86, 0.44, 0.1, bottom, middle), (0.02, 0.02, 0.005, bottom - 0.005, middle)]
    basin = sheet([[(x, y, z - along) for x, along in card_outline(across, deep, radius)]
                   for across, deep, radius, y, z in rings], p.SNOW, closed=True)
    basin = basin.painted(p.SKY, 0.85 * (basin.positions[:, 1] < COUNTER - 0.1) * (basin.positions[:, 1] > 1))
    doors = drawer(width / 2 - 0.06, 0.72, color, (width / 4 - 0.01, 0.56, 0.44), (-0.2,)).paired()
    parts = [_carcass(width, 0.97), doors, basin, cylinder(0.06, 0.012, p.GREY, (0, bottom, 0.15), sides=10)]
    node = add_basin_colliders(Node("Sink", merge(parts)), (width, DEPTH), (1.0, 0.58), bottom, COUNTER, middle)
    # The basin lies in its own shade, where white would bake to grey.
    node.add(Light("BasinLight", at=(0, COUNTER + 0.45, 0.35), watts=1.3, color=(0.85, 0.93, 1)))
    return node.add(_tap()).point("SinkStand", (0, 0, 1.0), TOWARDS_UNIT).point("Drain", (0, bottom, 0.15))


def stove(color=p.PINK, width=1.2):
    hob = COUNTER - 0.02
    parts = [
        block((width - 0.02, hob - 0.04, DEPTH - 0.04), color, (0, hob / 2, 0), radius=0.06),
        board((width, 0.06, DEPTH), p.WHITE, (0, hob - 0.03, 0), step=0.3),
        block((width, 0.24, 0.1), p.WHITE, (0, hob + 0.1, -0.44), radius=0.045),
        block((width - 0.18, 0.7, 0.06), p.WHITE, (0, 0.56, 0.48), radius=0.028),
        slab(card_outline(0.76, 0.36, 0.08), 0.02, p.NAVY, (0, 0.5, 0.512)),
        tube(maths.rounded([(-0.38, 0.8, 0.5), (-0.38, 0.8, 0.6), (-0.2, 0.8, 0.6), (0.2, 0.8, 0.6), (0.38, 0.8, 0.6),
                            (0.38, 0.8, 0.5)], 1), 0.022, p.STEEL, 6),
        [cylinder(0.055, 0.05, p.WHITE, (x, 1.07, 0.48), FACE_FRONT, 10) for x in np.linspace(-0.39, 0.39, 4)],
    ]
    for x, z, radius in ((0, -0.09, 0.27), (0.38, 0.28, 0.15), (-0.38, 0.28, 0.15)):
        parts += [cylinder(radius, 0.018, p.SLATE, (x, hob, z), sides=20),
                  torus(radius * 0.6, 0.008, p.GREY, (x, hob + 0.016, z), sides=12, tube_sides=3)]
    node = standing("Stove", parts, width, COUNTER, DEPTH)
    return node.point("MilkPotSpot", (0, COUNTER, -0.1)).point("StoveStand", (0, 0, 1.25), TOWARDS_UNIT)


def hood(color=p.PINK):
    """Hangs by its lower edge and reaches up 1.2."""
    def taper(points):
        narrowing = 1 - 0.55 * maths.smoothstep(-0.25, 0.25, points[:, 1])
        return (points + (0, 0.3, 0.33)) * np.column_stack([narrowing, np.ones(len(points)), narrowing])

    shell = merge(block((1.15, 0.5, 0.66), color, step=0.16).warped(taper),
                  block((1.2, 0.1, 0.7), p.WHITE, (0, 0.05, 0.35), radius=0.04),
                 board((0.48, 0.72, 0.27), color, (0, 0.86, 0.135)))
    return Node("Hood", shell).add(_worktop_light(0.9))


def wall_cupboard(width, color=p.BLUE):
    """Hangs by its lower edge."""
    count = max(1, round(width / 0.65))
    each = (width - 0.04) / count
    doors = [board((each - 0.05, 0.82, 0.05), color, (x, 0.47, 0.46))
             + knob((x + (-1) ** index * (each / 2 - 0.12), 0.2, 0.51))
             for index, x in enumerate((np.arange(count) - (count - 1) / 2) * each)]
    case = merge(board((width, 0.95, 0.45), p.WHITE, (0, 0.475, 0.225)), doors,
                 board((width + 0.06, 0.06, 0.52), p.WOOD, (0, 0.97, 0.26), step=0.7))
    return Node("WallCupboard", case).add(_worktop_light(width - 0.3))


def fridge(color=p.BUTTER):
    drawing = motifs.card(p.SNOW, 2.4, 2.8) + motifs.cottage()
    parts = [
        block((1.2, 2.6, 0.86), color, (0, 1.36, -0.06), radius=0.14, step=0.45),
        legs(0.45, 0.3, 0.1, p.STEEL, splay=0),
        block((1.16, 1.5, 0.16), color, (0, 0.88, 0.42), radius=0.07),
        block((1.16, 0.95, 0.16), color, (0, 2.14, 0.42), radius=0.07),
        [tube(maths.rounded([(0.44, y, 0.48), (0.44, y, 0.6), (0.44, y + 0.4, 0.6), (0.44, y + 0.4, 0.48)]), 0.026,
              p.STEEL, 6)
         for y in (1.1, 1.78)],
        motifs.cut_out(motifs.moved(drawing, (-0.12, 2.12), 0.17, 6)).placed((0, 0, 0.505)),
        puff(heart_outline(0.06, 12), 0.04, p.CORAL, (-0.15, 2.35, 0.52), rings=1),
        star(0.07, p.BLUE, (-0.3, 1.35, 0.51)),
        star(0.06, p.MINT, (0.02, 1.2, 0.51), (0, 0, 20)),
    ]
    # Its body and each door within their rounded edges: a plain box would stand out of the gap between the doors
    # and catch the taps on what lies beside it.
    node = Node("Fridge", merge(parts)).box_collider((1.1, 2.66, 0.81), (0, 1.33, -0.085))
    for height, y in ((1.4, 0.88), (0.85, 2.14)):
        node.box_collider((1.1, height, 0.14), (0, y, 0.41))
    return node


def kitchen_table():
    """With two stools tucked in, inside its collider."""
    top = slab(card_outline(2.2, 1.3, 0.3, 4), 0.08, p.WOOD, (0, TABLE - 0.045, 0), FACE_FRONT, 0.025)
    runner = board((2.0, 0.012, 0.7), p.BLUSH, (0, TABLE - 0.006, 0), radius=0.005, step=0.7)
    stool = disc(0.27, 0.1, p.CORAL, (0, 0.55, 0), 14) + legs(0.13, 0.13, 0.56, radius=0.035, splay=0.06)
    parts = [top, runner, board((1.8, 0.12, 0.9), p.WHITE, (0, TABLE - 0.14, 0), step=0.9),
             legs(0.85, 0.42, TABLE - 0.1, p.WHITE, 0.07),
             stool.placed((0.36, 0, 0.42)), stool.placed((-0.36, 0, -0.42))]
    return standing("KitchenTable", parts, 2.2, TABLE, 1.3)


def utensils():
    """A rail with a pan, a ladle and a spoon, to hang on a wall."""
    pan = lathe([(0, 0), (0.14, 0), (0.18, 0.06), (0.165, 0.06), (0.13, 0.02), (0, 0.02)], p.CORAL, (-0.3, -0.45, 0.02),
                FACE_FRONT, 14)
    return merge(rod((-0.55, 0, 0.05), (0.55, 0, 0.05), 0.018, p.WOOD), pan,
                 [rod((x, 0, 0.06), (x, -0.32, 0.06), 0.018, color)
                  for x, color in ((-0.3, p.SLATE), (0.1, p.WOOD), (0.36, p.TEAL))],
                 ball((0.06, 0.09, 0.02), p.WOOD, (0.1, -0.38, 0.06), sides=8),
                 ball((0.08, 0.08, 0.04), p.TEAL, (0.36, -0.38, 0.06), sides=8))


def _worktop_light(width):
    return Light("WorktopLight", at=(0, -0.03, 0.35), turn=(90, 0, 0), watts=2.6 * width, color=(1, 0.85, 0.65),
                 size=(width, 0.2))


def _carcass(width, height):
    return (board((width, height - 0.14, DEPTH - 0.08), p.WHITE, (0, height / 2 + 0.07, -0.04))
            + board((width, 0.16, DEPTH - 0.18), p.SAND, (0, 0.08, -0.09), step=0.8))


def _fronts(width, color):
    count = max(1, round(width / 0.68))
    each = (width - 0.04) / count
    return merge([drawer(each - 0.05, 0.22, color, (x, 1.06, 0.44)),
                  drawer(each - 0.05, 0.7, color, (x, 0.55, 0.44), ()),
                  knob((x + (-1) ** index * (each / 2 - 0.13), 0.76, 0.495))]
                 for index, x in enumerate((np.arange(count) - (count - 1) / 2) * each))


def _tap():
    spout = (0, 0.5, 0.51)
    bend = [(0, y, z) for z, y in maths.arc((0.255, 0.18), 180, 0, 10, (0.255, 0.54))]
    parts = [tube([(0, 0, 0), (0, 0.25, 0), *bend, spout], 0.042, p.GOLD, 10), cylinder(0.055, 0.06, p.WHITE, spout),
             cylinder(0.08, 0.08, p.GOLD, sides=12)]
    for x, color in ((0.22, p.CORAL), (-0.22, p.DENIM)):
        parts += [cylinder(0.04, 0.12, p.GOLD, (x, 0, 0), sides=8),
                  ball((0.08, 0.05, 0.08), color, (x, 0.15, 0), sides=10)]
    tap = Node("Tap", merge(parts), GLOSSY, at=(0, COUNTER, -0.36)).box_collider((0.62, 0.78, 0.24), (0, 0.39, 0))
    return tap.box_collider((0.2, 0.2, 0.48), (0, 0.68, 0.34)).point("Spout", spout)
