"""The two vessels that pour, their streams, and the dishes that are filled."""

import numpy as np

from items.motifs import bottle_picture, paw_print
from kit import maths
from kit import palette as c
from kit.mesh import merge
from kit.node import MATTE, Material, Node
from kit.recipes import model
from kit.shapes import ball, box, circle_outline, flat, lathe, puff, torus, tube
from kit.things import FACE_UP, around, banded, thing, wavy_outline, wrapped

# High and far enough out for a cup, or a bottle with its teat, to pass beneath.
KETTLE_SPOUT = (0, 0.55, 0.5)
MILK_POT_SPOUT = (0, 0.55, 0.5)


def swan_neck(start, tip, color, rim_color):
    """A spout that rises from a vessel's side and bends over until it points down at `tip`."""
    _, height, reach = tip
    bends = [start, (0, start[1], reach - 0.2), (0, height + 0.12, reach - 0.17), (0, height + 0.13, reach), tip]
    path = maths.rounded(bends, 2)
    spout = tube(path, np.linspace(0.07, 0.034, len(path)), color, sides=8)
    return spout + torus(0.033, 0.012, rim_color, tip, sides=8, tube_sides=5)


@model("props/kettle")
def kettle():
    body = banded([
        (c.SLATE, [(0, 0), (0.27, 0), (0.28, 0.02), (0.28, 0.08), (0.25, 0.1)]),
        (c.STEEL, [(0.265, 0.11), (0.27, 0.14)]),
        (c.CORAL, [(0.285, 0.2), (0.285, 0.32), (0.26, 0.46), (0.215, 0.58), (0.165, 0.65)]),
        (c.WHITE, [(0.172, 0.665), (0.15, 0.695), (0.08, 0.725), (0, 0.73)]),
    ], sides=20)
    spots = [around(ball((0.032, 0.032, 0.008), c.WHITE, (0, height, reach), (tilt, 0, 0), 6), 7, start)
             for height, reach, tilt, start in [(0.26, 0.283, 0, 0), (0.45, 0.26, -15, 26)]]
    bow = maths.arc((0.22, 0.3), 0, 180, 10, (0, 0.6))
    bow = np.column_stack([bow, np.zeros(len(bow))])
    handle = tube(bow, 0.016, c.STEEL, sides=6) + tube(bow[3:8], 0.035, c.OAK)
    switch = box((0.1, 0.04, 0.06), c.YELLOW, (0, 0.05, 0.28), detail=0)
    root = thing("Kettle", body, spots, handle, switch, ball(0.042, c.OAK, (0, 0.755, 0), sides=8),
                 swan_neck((0, 0.3, 0.22), KETTLE_SPOUT, c.CORAL, c.WHITE))
    return root.point("Spout", KETTLE_SPOUT).point("Steam", (0, 0.75, 0))


@model("props/milk-pot")
def milk_pot():
    """Open below, where it stands on the hob and its saucer."""
    radius = 0.27
    body = banded([
        (c.DENIM, [(radius - 0.02, 0), (radius, 0.02), (radius, 0.07)]),
        (c.SNOW, [(radius, 0.3), (radius, 0.54)]),
        (c.DENIM, [(radius + 0.02, 0.56), (radius + 0.02, 0.6), (radius - 0.015, 0.6), (radius - 0.02, 0.55)]),
        (c.WHITE, [(0, 0.55)]),
    ], sides=20)
    patches = [wrapped(puff(wavy_outline(size, 3, 0.2, 12, bearing), 0.016, c.SLATE, (0, height, 0)), radius, bearing)
               for bearing, height, size in [(95, 0.17, 0.07), (-100, 0.2, 0.08), (140, 0.38, 0.09), (-150, 0.4, 0.08),
                                             (180, 0.18, 0.07), (12, 0.14, 0.05), (-14, 0.47, 0.045)]]
    label = merge(puff(circle_outline((0.085, 0.115), 14), 0.012, c.BLUE),
                  bottle_picture(c.SNOW).placed((0, 0, 0.01), scale=1.2)).placed((0, 0.34, 0.002))
    ear = tube(maths.rounded([(0.26, 0.48, -0.1), (0.4, 0.5, -0.09), (0.4, 0.5, 0.09), (0.26, 0.48, 0.1)], 1), 0.022,
               c.DENIM, sides=6)
    froth = [ball((size, size * 0.6, size), c.SNOW, (x, 0.555, z), sides=7)
             for x, z, size in [(0.1, 0.05, 0.05), (-0.08, -0.1, 0.06), (-0.1, 0.1, 0.035)]]
    # Left on, the pot pours into this rather than onto the hob.
    saucer = banded([(c.DENIM, [(0.1, 0.004), (0.125, 0.01), (0.13, 0.035), (0.115, 0.035),
                                (0.1, 0.02)]), (c.SNOW, [(0, 0.02)])], (MILK_POT_SPOUT[0], 0, MILK_POT_SPOUT[2]),
                    sides=16)
    root = thing("MilkPot", body, patches, wrapped(label, radius, 45).paired(), ear.paired(), froth, saucer,
                 swan_neck((0, 0.3, 0.22), MILK_POT_SPOUT, c.DENIM, c.WHITE))
    return root.point("Spout", MILK_POT_SPOUT).point("Steam", (0, 0.6, 0))


def stream(name, color, alpha):
    """One unit long, straight down from the origin, with ripples that show when it is turned."""
    heights = np.linspace(-1, 0, 13)
    radii = 0.025 + 0.004 * heights + 0.003 * np.cos(np.arange(len(heights)) * 2.1)
    column = lathe([(0, -1), *zip(radii, heights), (0, 0)], color, sides=8)
    glints = np.random.default_rng(1).random(len(column.positions)) ** 2
    return Node(name).add(Node("Mesh", column.painted(c.SNOW, glints), Material(name, gloss=1, alpha=alpha)))


@model("props/water-stream")
def water_stream():
    return stream("WaterStream", "#8fd4fa", 0.75)


@model("props/milk-stream")
def milk_stream():
    return stream("MilkStream", c.WHITE, 1)


@model("props/main-dish")
def main_dish():
    stand = banded([(c.MINT, [(0, 0), (0.17, 0), (0.165, 0.02), (0.06, 0.045), (0.045, 0.09), (0.1, 0.125),
                              (0.31, 0.14), (0.32, 0.165), (0.29, 0.165)]),
                    (c.WHITE, [(0.27, 0.155), (0, 0.155)])], sides=20)
    pearls = around(ball(0.02, c.GOLD, (0, 0.15, 0.32), sides=5), 20)
    doily = flat(wavy_outline(0.22, 12, 0.05, 48), c.BLUSH, (0, 0.157, 0), FACE_UP)
    return thing("MainDish", stand, pearls, doily).point("FoodPoint", (0, 0.158, 0))


@model("props/dog-dish")
def dog_dish():
    bowl = banded([(c.DENIM, [(0, 0), (0.32, 0), (0.325, 0.02), (0.275, 0.16), (0.255, 0.175), (0.235, 0.16)]),
                   (c.SKY, [(0.21, 0.07), (0.17, 0.05), (0, 0.05)])], sides=20)
    paw = paw_print(0.07, c.WHITE).placed((0, 0.075, 0.008), (-20, 0, 0))
    return thing("DogDish", bowl, around(wrapped(paw, 0.303), 5)).point("FoodPoint", (0, 0.05, 0))


@model("props/dog-food-heap")
def dog_food_heap():
    mound = lathe([(0.19, 0), (0.22, 0.08), (0.13, 0.14), (0, 0.17)], c.COCOA, sides=10)
    pieces = []
    for index in range(30):
        reach = 0.195 * np.sqrt(index / 29)
        piece = ball((0.04, 0.028, 0.034), (c.OAK, c.WALNUT, c.TERRACOTTA)[index % 3],
                     (0, 0.175 - 2 * reach ** 2, reach),
                     (index * 23 % 40, index * 50, 0), 5)
        pieces.append(piece.placed(turn=(0, index * 137.5, 0)))
    return thing("DogFoodHeap", mound, pieces, material=MATTE)
