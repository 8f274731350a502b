"""What stands and hangs in the bathroom."""

import numpy as np

from house import motifs
from house.furniture.parts import FACE_FRONT, LIE_FLAT, add_basin_colliders, block, board, knob, rod, standing
from house.plan import SEAT
from items.motifs import duck_shape
from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.node import GLOSSY, UNLIT, Material, Node
from kit.shapes import ball, card_outline, circle_outline, cylinder, flat, lathe, sheet, slab, star, torus, tube
from kit.things import banded

BATH_RIM = 0.95
BATH_FLOOR = 0.35
BATH_WATER = 0.7


def toilet():
    """The lid is hinged at its origin and opens by turning back about x."""
    oval = {"at": (0, 0, 0.2), "scale": (1, 1, 1.2)}
    bowl = banded([
        (p.SNOW, [(0.27, 0), (0.26, 0.05), (0.2, 0.14), (0.21, 0.26), (0.3, 0.38), (0.345, 0.5), (0.345, SEAT - 0.05),
                  (0.25, SEAT - 0.05), (0.22, 0.47), (0.16, 0.4)]),
        (p.BLUE, [(0, 0.4)]),
    ], sides=18)
    seat = lathe([(0.35, SEAT - 0.05), (0.365, SEAT - 0.025), (0.345, SEAT), (0.25, SEAT), (0.23, SEAT - 0.03),
                  (0.24, SEAT - 0.05)], p.PINK, sides=18)
    parts = [(bowl + seat).placed(**oval), block((0.44, 0.62, 0.5), p.SNOW, (0, 0.31, -0.33), radius=0.09),
             block((0.84, 0.72, 0.3), p.SNOW, (0, 0.98, -0.47), radius=0.08, step=0.25),
             block((0.9, 0.09, 0.35), p.PINK, (0, 1.37, -0.46), radius=0.04),
             cylinder(0.06, 0.025, p.GOLD, (0, 1.41, -0.46), sides=10)]
    node = standing("Toilet", parts, 0.74, SEAT, 0.96, 0.16).box_collider((0.9, 1.42, 0.3), (0, 0.71, -0.48))

    cover = lathe([(0, 0), (0.34, 0), (0.36, 0.02), (0.34, 0.045), (0.2, 0.06), (0, 0.065)], p.PINK, sides=18)
    daisy = motifs.cut_out(motifs.moved(motifs.flower(), size=0.15))
    cover = merge(cover.placed((0, 0, 0.42), scale=(1, 1, 1.2)), daisy.placed((0, 0.067, 0.42), LIE_FLAT),
                  daisy.placed((0, -0.002, 0.42), FACE_FRONT), rod((-0.17, 0.02, 0), (0.17, 0.02, 0), 0.03, p.GOLD))
    lid = Node("Lid", cover, GLOSSY, at=(0, SEAT + 0.003, -0.21)).box_collider((0.74, 0.08, 0.86), (0, 0.04, 0.43))
    return node.add(lid).point("ToiletSeat", (0, SEAT, 0.2)).point("ToiletAccess", (0, 0, 1.25))


def bath():
    """On claw feet, with its taps at -x and foam on its water."""
    length, width = 2.8, 1.35

    def rings(levels, color):
        return sheet([[(x, height, -z) for x, z in card_outline(length - 2 * inset, width - 2 * inset, 0.66 - inset, 5)]
                      for inset, height in levels], color, closed=True)

    outside = rings([(0.5, 0.16), (0.26, 0.2), (0.14, 0.36), (0.08, 0.62), (0.06, BATH_RIM - 0.08)], p.PINK)
    inside = rings([(0.06, BATH_RIM - 0.09), (0, BATH_RIM - 0.07), (0, BATH_RIM - 0.02), (0.06, BATH_RIM),
                    (0.13, BATH_RIM - 0.02), (0.17, 0.65), (0.27, BATH_FLOOR + 0.03), (0.65, BATH_FLOOR)], p.SNOW)
    foot = tube([(1.0, 0.03, 0.47), (0.96, 0.12, 0.42), (0.92, 0.3, 0.4)], [0.07, 0.05, 0.1], p.GOLD, 7)
    riser = maths.rounded([(-1.36, 0.9, 0), (-1.36, 2.2, 0), (-1.36, 3.0, 0), (-0.85, 3.0, 0), (-0.85, 2.78, 0)])
    rose = banded([(p.GREY, [(0, 0), (0.17, 0)]), (p.GOLD, [(0.19, 0.03), (0.1, 0.1), (0.03, 0.14)])], (-0.85, 2.66, 0),
                  sides=12)
    spout = maths.rounded([(-1.36, 1.2, 0), (-1.1, 1.28, 0), (-1.08, 1.12, 0)])
    taps = [tube(np.linspace((-1.36, 1.15, 0), (-1.36, 1.15, z), 4), 0.025, p.GOLD, 6)
            + knob((-1.36, 1.15, z), color, 0.06)
            for z, color in ((0.2, p.CORAL), (-0.2, p.DENIM))]
    duck = duck_shape().placed((0.25, BATH_WATER - 0.04, 0.05), (0, -35, 0), 1.35)
    parts = [outside, inside, foot.paired().paired(2), tube(riser, 0.028, p.GOLD, 6), rose,
             tube(spout, 0.035, p.GOLD, 6), taps, duck]

    surface = flat(card_outline(length - 0.32, width - 0.32, 0.5, 5), "#8fd4fa", turn=LIE_FLAT)
    foam = [ball(radius, p.SNOW, (x, 0.02, z), sides=8)
            for x, z, radius in ((0.95, 0.1, 0.2), (0.8, -0.2, 0.17), (1.05, -0.15, 0.12), (0.72, 0.3, 0.11),
                                 (-0.5, -0.3, 0.15),
                                 (-0.7, -0.2, 0.1), (-0.3, -0.36, 0.09), (-0.6, 0.3, 0.08))]
    water = Node("BathWater", merge(surface, foam), Material("Water", gloss=0.8, alpha=0.8), at=(0, BATH_WATER, 0))
    node = add_basin_colliders(Node("Bath", merge(parts)), (length, width), (2.1, 0.85), BATH_FLOOR, BATH_RIM)
    return node.add(water)


def mirror():
    glass = motifs.dot("#d5ecf7", radius=0.52, steps=24)
    for x, length, width in ((-0.16, 0.7, 0.1), (0.0, 0.5, 0.04)):
        glass += motifs.moved(motifs.card("#f2fbff", width, length, (x, 0)), turn=-35)
    frame = torus(0.54, 0.05, p.GOLD, (0, 0, 0.03), FACE_FRONT, 24, 6)
    return Node("Mirror", frame).add(Node("Glass", motifs.cut_out(glass).placed((0, 0, 0.03)), UNLIT))


def towel_rail(colors):
    """Hangs by its bar, with one towel for each colour."""
    reach = 0.31 * len(colors) + 0.05
    bar = tube(maths.rounded([(-reach, 0, 0), (-reach, 0, 0.13), (0.1 - reach, 0, 0.13), (reach - 0.1, 0, 0.13),
                              (reach, 0, 0.13), (reach, 0, 0)], 1), 0.022, p.GOLD, 6)
    towels = []
    for index, color in enumerate(colors):
        drop = 0.9 - 0.14 * (index % 2)
        stripes = [board((0.525, 0.04, 0.095), p.WHITE, (0, y - drop, 0), radius=0.01, step=1) for y in (0.15, 0.23)]
        towel = merge(block((0.52, drop, 0.09), color, (0, 0.045 - drop / 2, 0), radius=0.04), stripes)
        towels.append(towel.placed((0.6 * (index - (len(colors) - 1) / 2), 0, 0.13)))
    return merge(bar, towels)


def towel_stack(colors):
    return merge(block((0.42, 0.1, 0.3), color, (0, 0.05 + 0.095 * level, 0), (0, 5 * (-1) ** level, 0), 0.045, 1)
                 for level, color in enumerate(colors))


def paper_holder():
    roll = banded([(p.OAK, [(0, 0.11), (0.04, 0.11)]), (p.SNOW, [(0.11, 0.11), (0.12, 0.1), (0.12, 0)])], sides=12)
    roll = roll.flipped().paired(1)
    arm = tube(maths.rounded([(0.16, 0, 0), (0.16, 0, 0.17), (0, 0, 0.17)], 1), 0.015, p.GOLD, 5).paired()
    return merge(roll.placed((0, 0, 0.17), (0, 0, 90)), arm, board((0.21, 0.26, 0.012), p.SNOW, (0, -0.13, 0.284)))


def lotion(color, height=0.26):
    """A pump bottle."""
    body = banded([(color, [(0.07, 0), (0.08, 0.03), (0.08, height * 0.8), (0.03, height)]),
                   (p.WHITE, [(0.02, height + 0.07), (0, height + 0.07)])], sides=8)
    return body + rod((0, height + 0.07, -0.01), (0, height + 0.06, 0.07), 0.016, p.WHITE, sides=5)


def toothbrushes():
    brushes = [(rod((0, 0.02, 0), (0, 0.36, 0), 0.012, color, sides=4)
                + board((0.03, 0.07, 0.035), p.SNOW, (0, 0.32, 0.02), radius=0.008)).placed(turn=(0, 0, lean))
               for color, lean in ((p.CORAL, 13), (p.DENIM, -11))]
    return merge(cylinder(0.06, 0.18, p.YELLOW, sides=10, top_radius=0.075), brushes)


def washing_machine():
    front, hub = 0.48, 0.56
    laundry = (motifs.dot(p.NAVY, radius=0.29, steps=18) + motifs.dot(p.PINK, (-0.09, -0.13), (0.14, 0.1))
               + motifs.dot(p.YELLOW, (0.1, -0.14), (0.12, 0.09)) + motifs.dot(p.SKY, (-0.12, 0.14), 0.04))
    parts = [block((1.1, 1.25, 2 * front), p.SNOW, (0, 0.625, 0), radius=0.08, step=0.3),
             board((1.0, 0.18, 0.03), p.BLUE, (0, 1.08, front), step=0.6),
             torus(0.31, 0.055, p.BLUE, (0, hub, front + 0.01), FACE_FRONT, 18, 6),
             cylinder(0.065, 0.06, p.WHITE, (0.3, 1.08, front), FACE_FRONT, 10),
             [knob((x, 1.08, front + 0.015), color, 0.03)
              for x, color in ((-0.35, p.CORAL), (-0.24, p.YELLOW), (-0.13, p.MINT))]]
    window = Node("Porthole", motifs.cut_out(laundry).placed((0, hub, front + 0.01)), UNLIT)
    return standing("WashingMachine", parts, 1.1, 1.25, 1.0).add(window)


def potty():
    pot = lathe([(0.3, 0), (0.24, 0.16), (0.27, 0.27), (0.24, 0.31), (0.18, 0.28), (0.14, 0.12), (0, 0.1)], p.YELLOW,
                sides=14)
    back = slab(circle_outline((0.2, 0.17), 12), 0.06, p.YELLOW, (0, 0.34, -0.22), (-10, 0, 0), 0.02)
    return standing("Potty", [pot, back, star(0.07, p.WHITE, (0, 0.13, 0.26), (-18, 0, 0))], 0.56, 0.3, 0.56)


def fish(color):
    """A motif that swims towards +x."""
    tail = [(np.array([(-0.4, 0), (-1, 0.42), (-0.88, 0), (-1, -0.42)]), color)]
    return tail + motifs.dot(color, (0.15, 0), (0.75, 0.5)) + motifs.dot(p.SLATE, (0.55, 0.1), 0.08, 8)


def bubble():
    """A motif."""
    return motifs.dot(p.SNOW) + motifs.dot(p.SKY, radius=0.7)
