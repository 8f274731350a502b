"""Lamps, pictures, plants, shelves and the small things that stand on them."""

import numpy as np

from house import motifs
from house.building.bake import Light
from house.furniture.parts import FACE_FRONT, board, disc, plaque, rod, standing
from house.plan import CEILING
from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.node import UNLIT, Node
from kit.shapes import ball, circle_outline, cylinder, flat, lathe, puff, sheet, torus, tube

PASTELS = (p.PINK, p.YELLOW, p.MINT, p.BLUE, p.LILAC, p.ORANGE)


def floor_lamp():
    """Solid only where it is drawn: a box round its thin pole would catch taps meant for the cot beside it."""
    stand = lathe([(0.24, 0), (0.24, 0.03), (0.19, 0.06), (0.05, 0.09), (0.025, 0.16)], p.WOOD)
    lamp = Node("FloorLamp", merge(stand, rod((0, 0.1, 0), (0, 2.2, 0), 0.024, p.WOOD)))
    lamp.box_collider((0.48, 0.16, 0.48), (0, 0.08, 0))
    lamp.box_collider((0.06, 2.0, 0.06), (0, 1.1, 0))
    lamp.box_collider((0.72, 0.47, 0.72), (0, 2.23, 0))
    return lamp.add(*_shade(0.36, 2.0, 14))


def table_lamp(color=p.TEAL):
    foot = lathe([(0.09, 0), (0.15, 0.08), (0.15, 0.18), (0.05, 0.32), (0.025, 0.45)], color, sides=12)
    return Node("TableLamp", foot).add(*_shade(0.24, 0.4, 4))


def wall_lamp():
    arm = tube(maths.rounded([(0, -0.15, 0), (0, -0.2, 0.25), (0, 0.05, 0.25)]), 0.018, p.GOLD, 6)
    plate = cylinder(0.08, 0.03, p.GOLD, (0, -0.15, 0), FACE_FRONT, 10)
    return Node("WallLamp", arm + plate).add(Node("Head", at=(0, 0, 0.25)).add(*_shade(0.18, 0, 3)))


def ceiling_lamp(drop=0.75):
    """Stands on the floor below the place where it hangs."""
    cord = rod((0, CEILING - drop + 0.3, 0), (0, CEILING, 0), 0.012, p.WHITE)
    rose = disc(0.14, 0.06, p.WHITE, (0, CEILING - 0.06, 0), 12)
    return Node("CeilingLamp", cord + rose).add(*_shade(0.4, CEILING - drop, 3, height=0.36))


def picture(motif, width=0.75, height=0.62, paper=p.WHITE, frame=p.WOOD):
    drawing = motifs.cut_out(motifs.moved(motif, size=min(width, height) * 0.33)).placed((0, 0, 0.052))
    mount = flat([(x * (width / 2 - 0.055), y * (height / 2 - 0.055)) for x, y in ((1, 1), (-1, 1), (-1, -1), (1, -1))],
                 paper, (0, 0, 0.051))
    # Baking would blacken the layers where they cover each other.
    canvas = Node("Canvas", (mount + drawing).painted("#b07860", 0.14), UNLIT)
    return Node("Picture", board((width, height, 0.05), frame, (0, 0, 0.025), step=1)).add(canvas)


def clock(color=p.CORAL):
    hand = motifs.card(p.SLATE, 0.09, 1, (0, 0.42))
    marks = [layer for at in circle_outline(0.8, 12) for layer in motifs.dot(p.GREY, at, 0.055, 6)]
    face = motifs.dot(p.WHITE, steps=20) + marks + motifs.moved(hand, size=0.72,
                                                                turn=-60) + motifs.moved(hand, size=0.5, turn=55)
    dial = Node("Dial", motifs.cut_out(motifs.moved(face, size=0.3)).placed((0, 0, 0.03)), UNLIT)
    return Node("Clock", torus(0.31, 0.045, color, (0, 0, 0.03), FACE_FRONT, tube_sides=6)).add(dial)


def bunting(length, sag=0.3):
    """Hangs between (±length / 2, 0)."""
    def at(x):
        return np.array([x, sag * ((2 * x / length) ** 2 - 1), 0.04])

    flags = []
    for index, x in enumerate(np.arange(-length / 2 + 0.25, length / 2 - 0.15, 0.34)):
        left, right = at(x - 0.13)[:2], at(x + 0.13)[:2]
        flags.append(flat([left, right, at(x)[:2] - (0, 0.3)], PASTELS[index % len(PASTELS)], (0, 0, 0.04)))
    return merge(flags, tube([at(x) for x in np.linspace(-length / 2, length / 2, 12)], 0.01, p.WHITE, 4))


def plant(pot=p.TERRACOTTA, leaves=11):
    """A broad-leaved plant, 1.6 tall."""
    profile = [(0.2, 0), (0.245, 0.15), (0.265, 0.4), (0.29, 0.42), (0.29, 0.48), (0.245, 0.48), (0.235, 0.42)]
    parts = [lathe(profile, pot, sides=14), lathe([(0.24, 0.42), (0, 0.43)], p.COCOA, sides=14)]
    for index in range(leaves):
        rise = index / leaves
        tip = np.array([0, 0.75 + 0.65 * rise, 0.27 - 0.2 * rise])
        stalk = tube([(0, 0.42 + (tip[1] - 0.42) * t, tip[2] * t * t) for t in (0, 0.5, 0.8, 1)], 0.01, p.FOREST, 4,
                     False)
        leaf = _leaf((p.LEAF, p.FOREST, p.blend(p.LEAF, p.LIME, 0.4))[index % 3]).placed(tip, (-15 - 45 * rise, 0, 0))
        parts.append((stalk + leaf).placed(turn=(0, index * 137.5, 0)))
    return standing("Plant", parts, 0.56, 0.48, 0.56)


def small_plant(pot=p.PINK):
    leaves = [_leaf((p.LEAF, p.FOREST)[index % 2]).placed((0, 0.17, 0), (-35 - 7 * index, index * 137.5, 0), 0.55)
              for index in range(7)]
    return merge(cylinder(0.08, 0.18, pot, sides=10, top_radius=0.11), leaves)


def flowers(vase=p.BLUE):
    parts = [lathe([(0.07, 0), (0.12, 0.1), (0.11, 0.2), (0.055, 0.3), (0.075, 0.36), (0, 0.33)], vase, sides=12)]
    for index, color in enumerate((p.PINK, p.SNOW, p.CORAL, p.LILAC, p.SNOW)):
        petals, _ = motifs.flower()[0]
        bloom = puff(petals * 0.085, 0.04, color, rings=1) + ball(0.028, p.YELLOW, (0, 0, 0.015), sides=6)
        top = (0, 0.55 + 0.04 * index, 0.15 - 0.015 * index)
        stem = tube(np.linspace((0, 0.3, 0), top, 4), 0.008, p.LEAF, 4, False)
        parts.append((stem + bloom.placed(top, (-35, 0, 0))).placed(turn=(0, index * 144, 0)))
    return merge(parts)


def jar(color, height=0.26):
    body = cylinder(0.1, height, color, sides=10, bevel=0.025)
    return merge(body, cylinder(0.085, 0.04, p.WOOD, (0, height, 0), sides=10),
                 ball(0.025, p.WOOD, (0, height + 0.055, 0), sides=6))


def books(length, seed=0):
    """A row about its middle, with the spines towards +z."""
    random = np.random.default_rng(seed)
    row, x = [], -length / 2
    while x < length / 2 - 0.08:
        thickness, height = random.uniform(0.07, 0.12), random.uniform(0.28, 0.4)
        color = (PASTELS + (p.TEAL, p.CORAL))[(seed + 3 * len(row)) % 8]
        label = flat([(-0.02, 0), (0.02, 0), (0.02, 0.07), (-0.02, 0.07)], p.WHITE, (0, height * 0.6, 0.123))
        spine = plaque((thickness, height, 0.24), color, (0, height / 2, 0))
        row.append((spine + label).placed((x + thickness / 2, 0, 0)))
        x += thickness + 0.004
    return merge(row)


def shelf(length, things):
    """A wall shelf with its top at y = 0. `things` are (mesh, x) pairs."""
    bracket = board((0.05, 0.16, 0.2), p.WHITE, (length / 2 - 0.2, -0.13, 0.1)).paired()
    plank = board((length, 0.06, 0.34), p.WOOD, (0, -0.03, 0.17))
    return merge(plank, bracket, [mesh.placed((x, 0, 0.17)) for mesh, x in things])


def _shade(radius, bottom, watts, height=None):
    height = height or radius * 1.3
    cloth = lathe([(radius, bottom), (radius * 0.62, bottom + height)], "#ffe3a0", sides=18)
    cloth = cloth.painted("#fbcd82", cloth.positions[:, 1] > bottom + 0.01)
    rims = [torus(size, radius * 0.04, p.WHITE, (0, y, 0), sides=18, tube_sides=4)
            for size, y in ((radius, bottom), (radius * 0.62, bottom + height))]
    glow = merge(cloth, cloth.flipped().placed(scale=(0.97, 1, 0.97)).painted("#fff8dc"), rims)
    return Node("Shade", glow, UNLIT), Light("Bulb", at=(0, bottom + height / 2, 0), watts=watts)


def _leaf(color):
    """Grows from the origin along +z, folded at its rib."""
    rows = [[(side * width, abs(side) * width * 0.3 - 0.5 * z * z, z) for side in (1, 0, -1)]
            for z, width in ((0, 0.005), (0.07, 0.1), (0.19, 0.13), (0.32, 0.085), (0.42, 0.003))]
    top = sheet(rows, color)
    top = top.painted(p.LIME, 0.3 * (top.positions[:, 0] == 0))
    return top + top.flipped().placed((0, -0.006, 0))
