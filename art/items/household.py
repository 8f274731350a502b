"""Crockery, tools and supplies."""

import numpy as np

from items.motifs import paw_print
from kit import maths
from kit import palette as c
from kit.mesh import merge
from kit.node import MATTE, Material, Node
from kit.recipes import model
from kit.shapes import ball, box, circle_outline, cylinder, heart_outline, lathe, limb, puff, torus, tube
from kit.things import AXIS_ACROSS, AXIS_FORWARD, FACE_UP, around, banded, dot, thing, wrapped

CUP_FULL = 0.26  # the height at which Coffee holds a full cup's surface
VACUUM_LEAN = 25  # degrees


@model("items/cup")
def cup():
    mug = banded([
        (c.TEAL, [(0, 0), (0.1, 0), (0.128, 0.02), (0.14, 0.07), (0.146, 0.18), (0.149, 0.27)]),
        (c.WHITE, [(0.152, 0.29), (0.143, 0.3), (0.134, 0.29), (0.126, 0.08), (0.105, 0.035), (0, 0.03)]),
    ])
    loop = maths.arc(0.075, -100, 100, 7, (0.155, 0.155))
    handle = tube(np.column_stack([loop, np.zeros(len(loop))]), 0.02, c.WHITE, sides=6, capped=False)
    heart = puff(heart_outline(0.055, 14), 0.018, c.WHITE, (0, 0.15, 0.003))
    surface = Node("Liquid", dot(0.136, c.SNOW, turn=FACE_UP, steps=16), Material("Liquid", gloss=0.8),
                   at=(0, 0.02, 0), scale=0.75)
    root = thing("Cup", mug, handle, around(wrapped(heart, 0.145), 2)).add(surface)
    return root.point("BagPoint", (0, 0.1, 0.02), (-18, 0, 0)).point("Rim", (0, CUP_FULL, 0))


def pouch(size, color, seam_color):
    """A standing bag, pinched shut along its top."""
    width, height, depth = size

    def pinch(points):
        points[:, 2] *= 1 - 0.85 * maths.smoothstep(0.62 * height, height, points[:, 1])
        return points

    bag = box(size, color, (0, height / 2, 0), radius=depth * 0.25, step=height / 3).warped(pinch)
    return bag + box((width * 1.02, height * 0.11, depth * 0.24), seam_color, (0, height * 0.98, 0), detail=0)


@model("items/coffee-bag")
def coffee_bag():
    """A dozen of them stand in the kitchen, so the bean is only printed."""
    groove = tube([(-0.004, -0.032, 0.002), (0.005, -0.01, 0.002), (-0.005, 0.01, 0.002), (0.004, 0.032, 0.002)],
                  0.0035, c.SAND, sides=3, capped=False)
    oval = dot(0.038, c.COCOA, steps=12).placed((0, 0, 0.002), scale=(0.7, 1, 1))
    bean = merge(oval, groove).placed(turn=(0, 0, -30))
    label = merge(dot(0.058, c.CREAM, steps=14), bean).placed((0, 0.095, 0.0465))
    return thing("CoffeeBag", pouch((0.17, 0.24, 0.09), c.WALNUT, c.GOLD), around(label, 2))


def bone(length, color):
    """A dog's bone along x, facing z."""
    knuckle = ball(np.array([0.15, 0.15, 0.08]) * length, color, (length * 0.38, length * 0.11, 0), sides=7)
    shaft = limb((-length * 0.35, 0, 0), (length * 0.35, 0, 0), length * 0.11, color, sides=6)
    return shaft.placed(scale=(1, 1, 0.6)) + knuckle.paired().paired(1)


@model("items/dog-food")
def dog_food():
    label = merge(dot((0.145, 0.14), c.CREAM, (0, 0.2, 0), steps=16),
                  paw_print(0.1, c.WALNUT).placed((0, 0.235, 0.003)),
                  bone(0.17, c.OAK).placed((0, 0.13, 0.004))).placed((0, 0, 0.102))
    return thing("DogFood", pouch((0.38, 0.54, 0.2), c.CORAL, c.YELLOW), around(label, 2), material=MATTE)


@model("items/plate")
def plate():
    return thing("Plate", banded([
        (c.WHITE, [(0, 0), (0.15, 0), (0.245, 0.035)]),
        (c.BLUE, [(0.25, 0.045), (0.243, 0.05), (0.21, 0.042)]),
        (c.SNOW, [(0.175, 0.034), (0.15, 0.018), (0, 0.018)]),
    ], sides=20))


@model("items/log")
def log():
    radius, half = 0.11, 0.36
    end = banded([(c.SAND, [(radius - 0.012, half), (0.075, half + 0.002)]), (c.OAK, [(0.066, half + 0.002)]),
                  (c.WOOD, [(0.036, half + 0.003)]), (c.OAK, [(0.028, half + 0.003)]), (c.SAND, [(0, half + 0.004)])],
                 sides=12)
    bark = lathe([(radius - 0.014, -half), (radius, 0.02 - half), (radius + 0.005, -0.1), (radius - 0.003, 0.14),
                  (radius, half - 0.02), (radius - 0.014, half)], c.WALNUT, sides=12)
    bark = bark.painted(c.COCOA, np.random.default_rng(2).random(len(bark.positions)) ** 2 * 0.8)
    stub = banded([(c.WALNUT, [(0.045, 0), (0.034, 0.08)]), (c.SAND, [(0, 0.082)])], (-0.07, 0.08, 0.02), (15, 0, 60),
                  8)
    return thing("Log", merge(bark, end.paired(1), stub).placed((0, radius, 0), AXIS_ACROSS), material=MATTE)


@model("items/poker")
def poker():
    rod = tube([(0, 0.02, 0), (0, 0.1, 0), (0, 0.95, 0)], [0.008, 0.019, 0.019], c.SLATE, sides=6)
    hook = tube(maths.rounded([(0, 0.24, 0), (0.1, 0.22, 0), (0.13, 0.1, 0)], 1), [0.018, 0.018, 0.015, 0.006],
                c.SLATE, sides=6)
    grip = banded([(c.GOLD, [(0.018, 0.9), (0.04, 0.92), (0.028, 0.95)]), (c.WALNUT, [(0.038, 1.05), (0.028, 1.15)]),
                   (c.GOLD, [(0.038, 1.17), (0, 1.19)])], sides=10)
    ring = torus(0.045, 0.012, c.GOLD, (0, 1.225, 0), AXIS_FORWARD, 12, 5)
    return thing("Poker", rod, hook, grip, ring).point("Handle", (0, 1.05, 0)).point("Tip", (0, 0.1, 0))


@model("items/vacuum-cleaner")
def vacuum_cleaner():
    head = [box((0.62, 0.12, 0.3), c.CORAL, (0, 0.075, 0.06), radius=0.055),
            box((0.65, 0.04, 0.33), c.SLATE, (0, 0.02, 0.06), detail=0),
            ball((0.05, 0.02, 0.015), c.BUTTER, (0.17, 0.085, 0.203), sides=6).paired(),
            banded([(c.SLATE, [(0, 0), (0.08, 0), (0.08, 0.045), (0.05, 0.055)]), (c.WHITE, [(0, 0.06)])],
                   (0.13, 0.08, -0.13), AXIS_ACROSS, 10).paired()]
    body = banded([
        (c.WHITE, [(0.05, 0), (0.05, 0.14)]),
        (c.CORAL, [(0.11, 0.18), (0.14, 0.25), (0.145, 0.36)]),
        (c.SKY, [(0.14, 0.37), (0.14, 0.66)]),
        (c.CORAL, [(0.147, 0.67), (0.14, 0.76), (0.09, 0.84), (0.035, 0.87)]),
        (c.STEEL, [(0.028, 0.88), (0.028, 1.42)]),
    ], sides=12)
    vents = [box((0.12, 0.018, 0.02), c.DENIM, (0, 0.44 + 0.07 * row, 0.135), detail=0) for row in range(3)]
    loop = maths.rounded([(0, 1.38, 0), (0, 1.72, 0.02), (0, 1.72, -0.17), (0, 1.5, -0.15), (0, 1.42, 0)], 2)
    button = ball(0.035, c.YELLOW, (0, 0.77, 0.115), sides=8)
    lean = maths.matrix((0, 0.08, -0.06), (-VACUUM_LEAN, 0, 0))
    stick = merge(body, vents, button, tube(loop, 0.032, c.CORAL, sides=6)).transformed(lean)
    root = thing("VacuumCleaner", head, stick)
    return root.point("Handle", (lean @ (0, 1.7, -0.08, 1))[:3]).point("Nozzle", (0, 0.05, 0.1))


@model("items/telephone")
def telephone():
    def slope(points):
        rise = points[:, 1] / 0.18
        points[:, 0] *= 1 - 0.28 * rise
        points[:, 2] -= 0.75 * rise * np.maximum(points[:, 2] + 0.02, 0)
        return points

    body = box((0.34, 0.18, 0.32), c.RED, (0, 0.09, 0), radius=0.04).warped(slope)
    holes = [dot(0.013, c.SLATE, (x, 0.0165, z), FACE_UP, 6) for x, z in circle_outline(0.056, 9)]
    dial = merge(cylinder(0.082, 0.016, c.WHITE, sides=14, bevel=0.005), holes,
                 dot(0.026, c.GOLD, (0, 0.017, 0), FACE_UP))
    bow = tube(maths.rounded([(-0.18, 0.22, 0), (-0.13, 0.275, 0), (0.13, 0.275, 0), (0.18, 0.22, 0)], 1), 0.03, c.RED)
    earpiece = banded([(c.WHITE, [(0, 0), (0.06, 0), (0.066, 0.014)]), (c.RED, [(0.06, 0.045), (0.028, 0.08)])],
                      (0.195, 0.16, 0), (0, 0, 14), 10)
    cradle = limb((0.07, 0.17, 0), (0.075, 0.245, 0), 0.016, c.GOLD, sides=5)
    along = np.linspace(0, 1, 31)
    coil = along * 12 * np.pi
    cord = np.column_stack([-0.235 + 0.06 * along ** 3 + 0.018 * np.cos(coil), 0.16 - 0.135 * along,
                            -0.05 + 0.018 * np.sin(coil)])
    return thing("Telephone", body, dial.placed((0, 0.098, 0.088), (53, 0, 0)),
                 merge(bow, (earpiece + cradle).paired()).placed((0, 0, -0.05)), tube(cord, 0.007, c.WHITE, 3, False))
