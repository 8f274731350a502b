"""What furnishes the playroom. The toys that she can take are items of their own."""

import numpy as np

from house import motifs
from house.furniture import dressing
from house.furniture.dressing import PASTELS
from house.furniture.parts import board, disc, knob, pillow, rod, standing
from house.plan import TABLE
from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.node import BAKED, UNLIT, Node
from kit.shapes import ball, card_outline, cylinder, flat, lathe, limb, sheet, star, star_outline, tube

CUPBOARD_BAY = 1.2  # the width of each half, and so how far the door slides


def toy_box(color, motif, width=0.6, height=0.42):
    """A cloth box for a shelf."""
    emblem = motifs.cut_out(motifs.moved(motif, (0, height / 2), height * 0.27)).placed((0, 0, 0.255))
    return board((width, height, 0.5), color, (0, height / 2, 0), radius=0.035, step=1) + emblem


def toy_shelf():
    """Four cubbyholes under a top that is free for toys."""
    width, depth, bay = 3.3, 0.7, 0.8
    parts = [board((width, 0.07, depth), p.WOOD, (0, TABLE - 0.035, 0), step=0.35),
             board((width - 0.06, 0.2, depth - 0.06), p.WHITE, (0, 0.1, 0)),
             board((width - 0.1, 0.8, 0.04), p.PEACH, (0, 0.6, 0.05 - depth / 2)),
             [board((0.06, 0.8, depth - 0.06), p.WHITE, (x, 0.59, 0)) for x in np.arange(-2, 3) * bay]]
    emblems = (motifs.star(p.WHITE), motifs.heart(p.WHITE), motifs.cloud(p.WHITE), motifs.moon(p.WHITE))
    parts += [toy_box(color, emblem, 0.66, 0.56).placed(((index - 1.5) * bay, 0.2, 0.05))
              for index, (color, emblem) in enumerate(zip((p.CORAL, p.TEAL, p.BLUE, p.LILAC), emblems))]
    return standing("ToyShelf", parts, width, TABLE, depth)


def cupboard():
    """Its door covers the half at -x and slides over the other one."""
    width, height, depth = 2 * CUPBOARD_BAY + 0.08, 2.6, 0.66
    levels = (0.2, 1.0, 1.8)
    parts = [[board((0.07, height, depth), p.WHITE, (x, height / 2, 0), step=0.5)
              for x in (-CUPBOARD_BAY, 0, CUPBOARD_BAY)],
             board((width - 0.1, height - 0.1, 0.04), p.BUTTER, (0, height / 2, 0.03 - depth / 2), step=0.35),
             board((width + 0.1, 0.1, depth + 0.16), p.WOOD, (0, height + 0.03, 0.06), step=0.8),
             board((width + 0.04, 0.16, depth + 0.12), p.WOOD, (0, 0.08, 0.06), step=0.8),
             [board((width - 0.1, 0.06, depth - 0.04), p.WHITE, (0, level - 0.03, 0)) for level in levels]]
    games = merge(board((0.7 - 0.07 * level, 0.12, 0.44), color, (0, 0.06 + 0.12 * level, 0), (0, 7 * (-1) ** level, 0),
                        step=1)
                  for level, color in enumerate((p.DENIM, p.YELLOW, p.CORAL)))
    shelved = [(toy_box(p.MINT, motifs.star(p.WHITE), 0.8, 0.5), drum()), (dressing.books(0.95, 2), games),
               (block_tower(0.2), toy_box(p.PINK, motifs.heart(p.WHITE), 0.8))]
    for level, (shown, hidden) in zip(levels, shelved):
        parts += [shown.placed((CUPBOARD_BAY / 2, level, 0.03)), hidden.placed((-CUPBOARD_BAY / 2, level, 0.03))]

    scene = (motifs.moved(motifs.rainbow(), (0, 1.55), 0.4) + motifs.moved(motifs.cloud(), (-0.28, 1.38), 0.18)
             + motifs.moved(motifs.cloud(), (0.28, 1.38), 0.18) + motifs.moved(motifs.star(), (0.2, 0.8), 0.1)
             + motifs.moved(motifs.star(), (-0.15, 0.5), 0.07) + motifs.moved(motifs.star(), (-0.22, 2.0), 0.07))
    leaf = merge(board((CUPBOARD_BAY + 0.04, 2.4, 0.05), p.WHITE, (0, 1.2, 0), step=np.inf),
                 flat(card_outline(CUPBOARD_BAY - 0.16, 2.2, 0.12), p.BLUE, (0, 1.2, 0.028)),
                 motifs.cut_out(scene).placed((0, 0, 0.031)), knob((-0.45, 1.05, 0.06), p.YELLOW, 0.055))
    # Left out of the bake, so that the shelves behind it are not dark when it opens.
    leaf = leaf.painted("#806860", 0.12 + 0.3 * (1 - np.abs(leaf.normals()[:, 2])))
    door = Node("SlidingDoor", leaf, BAKED, at=(-CUPBOARD_BAY / 2, 0.17, depth / 2 + 0.05))
    return standing("Cupboard", parts, width, height, depth + 0.2, 0.06).add(door)


def drum():
    cords = maths.arc(0.275, 0, 360, 12)
    lacing = tube([(x, 0.06 + 0.26 * (index % 2), z) for index, (x, z) in enumerate(cords)], 0.012, p.WHITE, 3, False)
    return merge(lathe([(0.25, 0), (0.26, 0.12), (0.26, 0.26), (0.25, 0.38)], p.CORAL, sides=12), lacing,
                 [disc(0.28, 0.06, p.YELLOW, (0, y, 0), 12) for y in (0, 0.33)])


def block_tower(size):
    """Six building blocks, in three rows."""
    blocks = []
    for row in range(3):
        for column in range(3 - row):
            emblem = flat(star_outline(size * 0.28), p.WHITE, (0, 0, size / 2 + 0.004))
            cube = board((size,) * 3, PASTELS[len(blocks)], radius=size * 0.09, step=1) + emblem
            blocks.append(cube.placed(((column - 1 + row / 2) * size * 1.14, (row + 0.5) * size, 0),
                                      (0, 9 * (-1) ** len(blocks), 0)))
    return merge(blocks)


def building_blocks():
    return standing("Blocks", block_tower(0.3), 1.0, 0.9, 0.36)


def tent():
    """A striped wigwam with its flaps open towards +z."""
    radius, height = 1.05, 2.55
    corners = [np.array([x, 0, z]) for z, x in maths.arc(radius, 30, 390, 6)]
    peak = np.array([0, height, 0])
    stripes = np.linspace(0, 0.94, 9)
    parts = [rod(corner, peak + (peak - corner) * 0.14, 0.028, p.WOOD) for corner in corners[:-1]]

    def cloth(left, right, spans):
        for index, (low, high) in enumerate(zip(stripes, stripes[1:])):
            rows = [[maths.mix(maths.mix(left, right, across), peak, rise) for across in np.linspace(*spans(rise), 3)]
                    for rise in (low, high)]
            strip = sheet(rows, (p.PINK, p.WHITE)[index % 2])
            yield strip + strip.flipped().placed(scale=(0.985, 1, 0.985))

    for left, right in zip(corners[:5], corners[1:6]):
        parts += cloth(left, right, lambda rise: (0, 1))
    flap = merge(cloth(corners[5], corners[6], lambda rise: (0, min(0.5, 0.05 + 1.1 * rise ** 2))))
    parts += [flap.paired(), disc(0.85, 0.06, p.BUTTER, sides=12), star(0.13, p.YELLOW, (0, 1.95, 0.26), (-20, 0, 0)),
              pillow(0.6, 0.55, p.MINT, (-0.2, 0.3, -0.3), (-30, 20, 0)),
              pillow(0.5, 0.45, p.LILAC, (0.28, 0.26, -0.15), (-35, -30, 0))]
    return merge(parts)


def rocking_horse():
    """Looks towards +x."""
    runner = tube([(x, y, 0.2) for x, y in maths.arc(1.3, 238, 302, 8, (0, 1.335))], 0.035, p.CORAL, 6)
    side = merge(runner, rod((0.42, 0.1, 0.2), (0.26, 0.62, 0.08), 0.04, p.WOOD, 0.06).paired(),
                 limb((0.44, 1.24, 0.06), (0.41, 1.37, 0.08), 0.04, p.WHITE, 0.015, 6),
                 ball(0.022, p.INK, (0.56, 1.19, 0.098), sides=6),
                 rod((0.4, 1.02, 0), (0.4, 1.02, 0.24), 0.022, p.YELLOW))
    mane = [ball(0.075, p.LILAC, (x, y, 0), sides=6)
            for x, y in ((0.46, 1.29), (0.35, 1.22), (0.28, 1.11), (0.23, 0.99))]
    tail = tube(maths.rounded([(-0.4, 0.78, 0), (-0.62, 0.85, 0), (-0.62, 0.45, 0)], 1), [0.03, 0.06, 0.065, 0.02],
                p.LILAC, 8)
    parts = [side.paired(2), mane, tail, limb((-0.27, 0.7, 0), (0.24, 0.7, 0), 0.19, p.WHITE, rings=2),
             limb((0.28, 0.76, 0), (0.44, 1.13, 0), 0.15, p.WHITE, 0.11),
             limb((0.47, 1.16, 0), (0.7, 1.04, 0), 0.12, p.WHITE, 0.09),
             ball((0.08, 0.085, 0.09), p.PINK, (0.73, 1.025, 0), sides=8),
             ball((0.2, 0.14, 0.205), p.TEAL, (-0.05, 0.79, 0), sides=10)]
    return standing("RockingHorse", parts, 1.5, 0.92, 0.5)


def easel():
    lean = {"at": (0, 1.3, 0.14), "turn": (-10, 0, 0)}
    sun = motifs.moved(motifs.flower(p.YELLOW, p.GOLD), (0.26, 0.28), 0.11)
    drawing = (motifs.card(p.WHITE, 0.84, 0.86) + motifs.card(p.LIME, 0.78, 0.14, (0, -0.33))
               + motifs.moved(motifs.cottage(), (-0.08, -0.05), 0.27) + sun)
    paper = Node("Drawing", motifs.cut_out(drawing).painted("#806860", 0.14).placed((0, 0, 0.03)).placed(**lean), UNLIT)
    parts = [rod((0.46, 0, 0.32), (0.36, 1.95, -0.02), 0.035, p.WOOD).paired(),
             rod((0, 0, -0.32), (0, 1.8, 0), 0.035, p.WOOD),
             board((0.96, 0.98, 0.05), p.TEAL).placed(**lean), board((1.0, 0.05, 0.2), p.WOOD, (0, 0.79, 0.3)),
             [cylinder(0.06, 0.1, color, (x, 0.81, 0.33), sides=8)
              for x, color in ((-0.3, p.CORAL), (-0.1, p.YELLOW), (0.28, p.DENIM))]]
    return standing("Easel", parts, 1.0, 1.95, 0.7).add(paper)


def balloons(colors, height=2.4):
    """A bunch tied to a weight."""
    shape = lathe([(0.025, -0.03), (0.012, 0), (0.13, 0.13), (0.215, 0.3), (0.19, 0.45), (0.11, 0.53), (0, 0.555)],
                  p.SNOW, sides=10)
    parts = [ball((0.1, 0.07, 0.1), p.GOLD, (0, 0.05, 0), sides=8)]
    for index, color in enumerate(colors):
        knot = (0, height + 0.2 * (index % 3), 0.2)
        string = tube(np.linspace((0, 0.1, 0), knot, 6), 0.006, p.WHITE, 3, False)
        one = string + shape.painted(color).placed(knot, (14, 0, 0))
        parts.append(one.placed(turn=(0, index * 360 / len(colors), 0)))
    return merge(parts)
