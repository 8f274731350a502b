"""Seats, tables and cupboards for any room."""

import numpy as np

from house import motifs
from house.furniture import dressing
from house.furniture.parts import block, board, cushion, disc, drawer, legs, pillow, ring, rod, standing
from house.plan import SEAT, TABLE
from kit import palette as p
from kit.mesh import merge
from kit.node import UNLIT, Node
from kit.shapes import ball, cylinder, tube


def couch(name, places, color, pillows=(), back=1.45):
    """A sofa or, with one place, an armchair. `pillows` are (x, colour) pairs."""
    inner, arm = 0.86 * places + 0.14, 0.28
    pale = p.blend(color, p.WHITE, 0.22)
    parts = [legs(inner / 2 + 0.1, 0.4, 0.2, radius=0.06),
             block((inner + 0.3, 0.3, 1.05), color, (0, 0.31, 0), radius=0.08),
             cushion((inner + 0.3, back - 0.35, 0.26), color, (0, back / 2 + 0.08, -0.44)),
             cushion((arm, 0.76, 1.12), color, ((inner + arm) / 2, 0.55, 0.01), radius=0.135).paired()]
    for x in (np.arange(places) - (places - 1) / 2) * inner / places:
        parts += [cushion((inner / places, 0.24, 0.9), pale, (x, SEAT - 0.12, 0.13), radius=0.1),
                  cushion((inner / places - 0.02, back - SEAT, 0.24), pale, (x, (back + SEAT) / 2, -0.29), (-8, 0, 0),
                          0.11),
                  ball((0.035, 0.035, 0.015), color, (x, (back + SEAT) / 2 + 0.1, -0.18), sides=6)]
    parts += [pillow(0.56, 0.52, shade, (x, SEAT + 0.25, -0.02), (-20, -18 * np.sign(x), 0)) for x, shade in pillows]
    node = standing(name, parts, inner + 2 * arm, SEAT, 1.14)
    node.box_collider((inner + 2 * arm, back - SEAT, 0.36), (0, (back + SEAT) / 2, -0.39))
    for side in (-1, 1):
        node.box_collider((arm, 0.28, 1.14), (side * (inner + arm) / 2, SEAT + 0.14, 0))
    return node


def window_seat(color, pillow_color):
    width, depth = 1.7, 0.8
    parts = [block((width, 0.45, depth), p.WHITE, (0, 0.24, 0)),
             drawer(0.72, 0.28, p.MINT, (0.4, 0.25, depth / 2)).paired(),
             block((width, 0.2, depth), color, (0, SEAT - 0.1, 0), radius=0.09),
             pillow(0.56, 0.52, pillow_color, (0.45, SEAT + 0.24, -0.22), (-20, -10, 0))]
    return standing("WindowSeat", parts, width, SEAT, depth)


def sideboard(width, colors, height=1.15, depth=0.7):
    """One door for each colour."""
    each = (width - 0.14) / len(colors)
    fronts = [drawer(each - 0.05, height - 0.46, color,
                     ((index - (len(colors) - 1) / 2) * each, height / 2 + 0.085, depth / 2 - 0.04),
                     ((-1) ** index * (each / 2 - 0.13),)) for index, color in enumerate(colors)]
    parts = [block((width - 0.06, height - 0.28, depth - 0.06), p.WHITE, (0, height / 2 + 0.08, -0.01)), fronts,
             board((width, 0.07, depth), p.WOOD, (0, height - 0.035, 0), step=0.3),
             legs(width / 2 - 0.16, depth / 2 - 0.14, 0.25)]
    return standing("Sideboard", parts, width, height, depth)


def side_table(radius=0.42, height=TABLE, color=p.WHITE):
    feet = [rod(foot, foot * 0.45 + (0, height - 0.05, 0), 0.028, p.WOOD, 0.042, 8) for foot in ring(radius * 0.85, 3)]
    return standing("SideTable", [disc(radius, 0.07, color, (0, height - 0.07, 0)), feet], 1.8 * radius, height,
                    1.8 * radius)


def bookcase(width=1.6, back=p.PEACH):
    height, depth = 2.75, 0.46
    levels = np.linspace(0.2, 2.1, 4)
    parts = [board((0.07, height, depth), p.WHITE, (width / 2 - 0.035, height / 2, 0), step=0.6).paired(),
             board((width - 0.1, height - 0.1, 0.04), back, (0, height / 2, 0.03 - depth / 2), step=0.32),
             board((width + 0.1, 0.08, depth + 0.06), p.WOOD, (0, height, 0.02), step=0.8),
             board((width - 0.1, 0.16, depth - 0.06), p.WHITE, (0, 0.08, 0), step=0.8)]
    ornaments = (dressing.jar(p.LILAC), dressing.small_plant(p.YELLOW), dressing.jar(p.CORAL, 0.2),
                 dressing.small_plant(p.BLUE))
    for index, (level, ornament) in enumerate(zip(levels, ornaments)):
        side = (-1) ** index
        parts += [board((width - 0.1, 0.06, depth - 0.03), p.WHITE, (0, level - 0.03, 0)),
                  dressing.books(width * 0.52, index).placed((side * (width * 0.24 - 0.1), level, 0.06)),
                  ornament.placed((-side * width * 0.28, level, 0.05))]
    return standing("Bookcase", parts, width, height, depth)


def desk():
    """Faces the room: he sits behind it, at -z, and looks over a low computer."""
    parts = [board((2.2, 0.08, 1.0), p.WOOD, (0, TABLE - 0.04, 0), step=0.28),
             legs(0.98, 0.38, TABLE - 0.08, p.WHITE, 0.06, 0.02),
             board((1.9, 0.5, 0.05), p.TEAL, (0, 0.7, 0.38)), board((0.05, 0.5, 0.72), p.TEAL, (0.98, 0.7, 0)).paired(),
             board((0.8, 0.035, 0.5), p.STEEL, (0, TABLE + 0.018, -0.2), radius=0.012),
             [board((0.66, 0.012, 0.05), p.SLATE, (0, TABLE + 0.038, z), radius=0.004, step=1)
              for z in (-0.09, -0.16, -0.23, -0.3)],
             cylinder(0.08, 0.2, p.YELLOW, (0.85, TABLE, 0.25), sides=10),
             [rod((0.85, TABLE + 0.1, 0.25), (0.85 + x, TABLE + 0.36, 0.25 + z), 0.013, color, sides=5)
              for x, z, color in ((0.06, 0, p.CORAL), (-0.05, 0.03, p.DENIM), (0, -0.06, p.LEAF))],
             [board((0.34, 0.05, 0.44), color, (0.78, TABLE + 0.025 + 0.05 * level, -0.2), (0, 12 * level, 0), 0.012)
              for level, color in enumerate((p.LILAC, p.PINK))]]
    lid = {"at": (0, TABLE + 0.03, 0.05), "turn": (18, 0, 0)}
    parts.append(board((0.8, 0.52, 0.035), p.STEEL, (0, 0.26, 0), radius=0.012).placed(**lid))
    chart = motifs.card(p.SKY, 0.72, 0.44) + [layer for index, color in enumerate(dressing.PASTELS[:5])
                                              for layer in motifs.card(
        color, 0.08, 0.08 + 0.05 * index, (0.24 - 0.12 * index, 0.025 * index - 0.12))]
    badge = motifs.cut_out(motifs.moved(motifs.star(p.SNOW), (0, 0.27), 0.07)).placed((0, 0, 0.02))
    screen = Node("Screen", (motifs.cut_out(chart).placed((0, 0.27, -0.02), (0, 180, 0)) + badge).placed(**lid), UNLIT)
    node = standing("Desk", parts, 2.2, TABLE, 1.0).add(screen)
    return node.point("Keyboard", (0, TABLE + 0.04, -0.25)).point("DeskCupSpot", (-0.62, TABLE, -0.22))


def desk_chair(color=p.ORANGE):
    feet = [tube([(0, 0.16, 0), foot + (0, 0.1, 0)], 0.03, p.WHITE, 6)
            + ball(0.05, p.SLATE, foot + (0, 0.05, 0), sides=6)
            for foot in ring(0.38, 5)]
    parts = [feet, rod((0, 0.14, 0), (0, 0.52, 0), 0.045, p.STEEL, sides=8),
             cushion((0.82, 0.16, 0.76), color, (0, SEAT - 0.08, 0), radius=0.075),
             cushion((0.76, 0.8, 0.15), color, (0, 1.2, -0.42), (-6, 0, 0), 0.07),
             rod((0, 0.52, -0.36), (0, 1.0, -0.48), 0.04, p.WHITE)]
    node = standing("DeskChair", parts, 0.82, SEAT, 0.8).box_collider((0.76, 0.95, 0.16), (0, SEAT + 0.475, -0.42))
    return node.point("DeskSeat", (0, SEAT, 0))


def basket():
    """A basket of folded blankets."""
    rolls = [ball((0.17, 0.3, 0.17), color, at + (0, 0.42, 0), (12, 120 * index, 0), 8)
             for index, (at, color) in enumerate(zip(ring(0.15, 3), (p.LILAC, p.MINT, p.PINK)))]
    hoops = [disc(0.3 + 0.015 * level, 0.125, (p.WOOD, p.SAND)[level % 2], (0, 0.12 * level, 0), 12)
             for level in range(4)]
    return standing("Basket", merge(hoops, rolls), 0.66, 0.6, 0.66)
