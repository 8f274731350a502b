"""What the mother eats, and the cakes that she serves."""

import numpy as np

from kit import maths
from kit import palette as c
from kit.mesh import merge
from kit.node import MATTE
from kit.recipes import model
from kit.shapes import ball, circle_outline, cylinder, lathe, limb, puff, sheet, slab, torus, tube
from kit.things import FACE_UP, around, banded, dot, grounded, thing, wavy_outline

CRUST = "#e8a95c"
CHOCOLATE = "#7a4a32"
CAKE_RADIUS = 0.21
CAKE_HEIGHT = 0.2


@model("items/donut")
def donut():
    ring, thickness, steps = 0.135, 0.075, 24

    def on_dough(bearing, angle, lift):
        reach = ring + (thickness + lift) * np.cos(angle)
        return np.array([reach * np.cos(bearing), thickness + (thickness + lift) * np.sin(angle),
                         -reach * np.sin(bearing)])

    bearings = np.arange(steps) * 2 * np.pi / steps
    hems = 0.25 + 0.25 * np.cos(6 * bearings)
    rows = [(0, -0.006), (0.04, 0.006), (0.25, 0.008), (0.48, 0.008), (0.72, 0.008), (0.95, 0.006), (1, -0.006)]
    icing = sheet([[on_dough(bearing, hem + (2.9 - hem) * along, lift) for bearing, hem in zip(bearings, hems)]
                   for along, lift in rows], "#f98fb0", closed=True)
    random = np.random.default_rng(3)
    sprinkles = []
    for index in range(20):
        middle = np.array([index * 2 * np.pi / 20, 0.95 + index * 0.62 % 1.1])
        slant = maths.unit(random.normal(size=2)) * (0.09, 0.18)
        ends = [on_dough(*(middle + side * slant), 0.01) for side in (-1, 1)]
        sprinkles.append(tube(ends, 0.006, (c.SNOW, c.YELLOW, c.MINT, c.DENIM)[index % 4], sides=3))
    return thing("Donut", torus(ring, thickness, CRUST, (0, thickness, 0), sides=18), icing, sprinkles)


@model("items/apple")
def apple():
    profile = [(0, 0.012), (0.04, 0), (0.075, 0.025), (0.105, 0.08), (0.112, 0.13), (0.095, 0.175), (0.06, 0.197),
               (0.025, 0.192), (0, 0.172)]
    fruit = lathe(profile, "#ea4f57", sides=14)
    fruit = fruit.painted(c.ORANGE, 0.5 * maths.smoothstep(0.06, 0, fruit.positions[:, 1]))
    stalk = tube([(0, 0.17, 0), (-0.003, 0.215, 0), (-0.015, 0.245, 0)], 0.008, c.COCOA, sides=5)
    return thing("Apple", fruit, stalk, ball((0.048, 0.008, 0.026), c.LEAF, (0.04, 0.228, 0), (30, 0, 25), 8))


@model("items/banana")
def banana():
    bend = maths.arc(0.21, 205, 335, 9, (0, 0.15))
    path = np.column_stack([bend[:, 0], np.zeros(len(bend)), bend[:, 1]])
    radii = [0.012, 0.036, 0.047, 0.051, 0.052, 0.051, 0.046, 0.034, 0.015, 0.015]
    fruit = tube(path, radii, "#ffdc55", sides=7)
    fruit = fruit.painted(c.LIME, maths.smoothstep(0.13, 0.18, fruit.positions[:, 0]))
    tips = [ball(0.017, c.COCOA, end, sides=6) for end in path[[0, -1]]]
    return thing("Banana", grounded(merge(fruit, tips).placed(turn=(-65, 0, 0))))


@model("items/sandwich")
def sandwich():
    corners = np.array([(-0.19, -0.09), (0.19, -0.09), (0, 0.16)])
    edge = maths.rounded([point for a, b in zip(corners, np.roll(corners, -1, 0))
                          for point in (a, a + (b - a) * 0.15, a + (b - a) * 0.85)], 1, closed=True)

    def bread(height):
        return [slab(edge, 0.042, CRUST, (0, height, 0), FACE_UP),
                slab(edge[::2] * 0.86, 0.046, c.BUTTER, (0, height, 0), FACE_UP, 0.003)]

    lettuce = [ball((0.055, 0.012, 0.045), c.LEAF, (x, 0.05, z), (10, x * 400, 8), 6)
               for x, z in [(-0.13, 0.07), (-0.04, 0.075), (0.05, 0.075), (0.14, 0.07), (0.07, -0.04), (-0.07, -0.04)]]
    tomatoes = [cylinder(0.058, 0.02, c.RED, (x, 0.072, z), sides=8, bevel=0.004)
                for x, z in [(-0.08, 0.045), (0.08, 0.045), (0, -0.06)]]
    cheese = slab(corners * 1.02, 0.012, c.GOLD, (0, 0.066, 0), FACE_UP, 0.002)
    return thing("Sandwich", bread(0.023), lettuce, cheese, tomatoes, bread(0.112), material=MATTE)


@model("items/croissant")
def croissant():
    rolls = []
    for index in range(-3, 4):
        girth = 0.078 - 0.015 * abs(index)
        roll = ball((0.05, girth * 0.85, girth), CRUST, (0, girth * 0.85, 0.14), sides=9)
        roll = roll.painted("#c97a35", maths.smoothstep(0.3, 1, roll.normals()[:, 1]))
        rolls.append(roll.placed((0, 0, -0.09), (0, index * (30 - abs(index)), 0)))
    return thing("Croissant", rolls)


@model("items/watermelon")
def watermelon():
    def band(outer, inner, depth, color):
        outline = np.vstack([maths.arc(outer, 180, 360, 10), maths.arc(inner, 360, 180, 10)])
        return slab(outline, depth, color, bevel=0.004)

    flesh = slab(maths.arc(0.152, 180, 360, 10), 0.07, "#f8646f", bevel=0.006)
    seeds = [dot((0.007, 0.012), c.INK, (x, y, 0.036), (0, 0, x * 500), 6)
             for x, y in [(-0.1, -0.04), (-0.055, -0.085), (0, -0.105), (0.055, -0.085), (0.1, -0.04), (0, -0.045)]]
    rind = [band(0.19, 0.168, 0.08, c.FOREST), band(0.17, 0.15, 0.074, c.BUTTER)]
    return thing("Watermelon", grounded(flesh, rind, merge(seeds).paired(2)))


@model("items/cookie")
def cookie():
    biscuit = puff(wavy_outline(0.13, 5, 0.03, 16), 0.06, CRUST, (0, 0.03, 0), FACE_UP, 3)
    chips = [ball((0.02, 0.013, 0.017), c.COCOA, (x, 0.058 - (x * x + z * z) * 1.1, z), sides=5)
             for x, z in [*circle_outline(0.08, 6), (0.015, 0.01)]]
    return thing("Cookie", biscuit, chips, material=MATTE)


def cake(name, sponge, filling, icing, topping):
    """Two layers on a board, under icing that runs down the sides."""
    radius, top = CAKE_RADIUS, CAKE_HEIGHT
    layers = banded([
        (c.WHITE, [(0, 0), (radius + 0.025, 0), (radius + 0.025, 0.012), (radius, 0.014)]),
        (sponge, [(radius, 0.065)]),
        (filling, [(radius + 0.004, 0.08), (radius, 0.095)]),
        (sponge, [(radius, top - 0.01)]),
    ])
    drips = np.tile([0.03, 0.06, 0.06, 0.028], 8)
    circle = maths.arc(1, 0, -360, len(drips))[:-1]
    rings = [(radius + 0.006, top - drips), (radius + 0.01, top - 0.016), (radius - 0.012, top), (0, top + 0.004)]
    glaze = sheet([np.column_stack([circle[:, 0] * reach, np.broadcast_to(height, len(circle)), circle[:, 1] * reach])
                   for reach, height in rings], icing, closed=True).welded()
    return thing(name, layers, glaze, merge(topping).placed((0, top, 0)))


def cream_swirl(color, at):
    return lathe([(0.026, 0), (0.033, 0.016), (0.016, 0.036), (0, 0.052)], color, at, sides=6)


@model("items/strawberry-cake")
def strawberry_cake():
    berry = lathe([(0.02, 0), (0.036, 0.022), (0.026, 0.058), (0, 0.082)], "#e8434f", sides=7)
    topping = [around(berry.placed((0, 0, 0.14)), 5), around(cream_swirl(c.SNOW, (0, 0, 0.15)), 5, 36),
               cream_swirl(c.SNOW, (0, 0, 0)).placed(scale=1.6)]
    return cake("StrawberryCake", c.BUTTER, c.CORAL, "#fbabc0", topping)


@model("items/chocolate-cake")
def chocolate_cake():
    cherry = [ball(0.038, "#d93645", (0, 0.06, 0), sides=8),
              tube([(0, 0.09, 0), (0.005, 0.13, 0), (0.025, 0.155, 0)], 0.004, c.FOREST, sides=4)]
    topping = [around(cream_swirl(c.CREAM, (0, 0, 0.155)), 8), cream_swirl(c.CREAM, (0, 0, 0)).placed(scale=(2, 1, 2)),
               cherry]
    return cake("ChocolateCake", c.OAK, c.CREAM, CHOCOLATE, topping)


@model("items/blueberry-cake")
def blueberry_cake():
    berries = [around(ball(0.025, c.NAVY, (0, 0.018, 0.155), sides=6), 6),
               around(limb((0, 0.012, 0.025), (0, 0.03, 0.065), 0.016, c.LEAF, 0.006, sides=5), 3)]
    topping = [berries, around(cream_swirl(c.SNOW, (0, 0, 0.155)), 6, 30), ball(0.03, c.NAVY, (0, 0.03, 0), sides=6)]
    return cake("BlueberryCake", c.BUTTER, c.PLUM, c.LILAC, topping)
