"""The baby's toys. Each has a point called BabyGrip, where the baby holds it."""

import numpy as np

from items.motifs import duck_shape, teddy_shape
from kit import maths
from kit import palette as c
from kit.mesh import merge
from kit.node import MATTE
from kit.recipes import model
from kit.shapes import ball, box, card_outline, cylinder, flat, limb, puff, star, torus
from kit.things import AXIS_ACROSS, AXIS_FORWARD, FACE_UP, around, banded, dot, grounded, thing


@model("items/teddy-bear")
def teddy_bear():
    bear = teddy_shape(c.OAK, c.BLUE).placed(scale=1.5)
    return thing("TeddyBear", grounded(bear), material=MATTE).point("BabyGrip", (0, 0.2, 0))


def wheel(radius, at):
    """On the right-hand side of a toy."""
    tyre = [(0, 0), (radius, 0), (radius, radius * 0.5), (radius * 0.55, radius * 0.65)]
    return banded([(c.SLATE, tyre), (c.WHITE, [(0, radius * 0.75)])], at, AXIS_ACROSS, 10)


@model("items/airplane")
def airplane():
    height = 0.15
    fuselage = banded([(c.RED, [(0, -0.27), (0.028, -0.25), (0.065, -0.08), (0.085, 0.06), (0.08, 0.15)]),
                       (c.WHITE, [(0.066, 0.195), (0.03, 0.22), (0, 0.222)])], (0, height, 0), AXIS_FORWARD, 12)
    wing = puff(card_outline(0.62, 0.16, 0.07, 2), 0.045, c.YELLOW, (0, height - 0.02, 0.05), FACE_UP)
    tail = puff(card_outline(0.25, 0.08, 0.035, 1), 0.025, c.YELLOW, (0, height + 0.005, -0.22), FACE_UP)
    fin = ball((0.013, 0.075, 0.045), c.DENIM, (0, height + 0.06, -0.225), (-20, 0, 0), 8)
    cockpit = ball((0.05, 0.05, 0.075), c.SKY, (0, height + 0.065, 0.045), sides=10)
    propeller = [ball((0.115, 0.024, 0.008), c.DENIM, (0, height, 0.23), (0, 0, 35), 8),
                 ball(0.024, c.YELLOW, (0, height, 0.235), sides=6)]
    gear = limb((0.045, 0.11, 0.09), (0.075, 0.04, 0.09), 0.011, c.WHITE, sides=4) + wheel(0.04, (0.075, 0.04, 0.09))
    roundel = dot(0.034, c.RED, (0.21, height - 0.001, 0.05), (-90, 0, 0))
    root = thing("Airplane", fuselage, wing, tail, fin, cockpit, propeller, (gear + roundel).paired())
    return root.point("BabyGrip", (0, height, -0.08))


@model("items/rattle")
def rattle():
    head = maths.arc(0.095, -90, 90, 8, (0, 0.33)).tolist()
    parts = merge(
        banded([(c.LILAC, head[:4]), (c.WHITE, head[4:6]), (c.LILAC, head[6:])], sides=12),
        around(ball(0.02, c.CORAL, (0, 0.33, 0.093), sides=5), 6),
        limb((0, 0.11, 0), (0, 0.25, 0), 0.02, c.YELLOW, sides=8),
        torus(0.026, 0.015, c.CORAL, (0, 0.232, 0), sides=8, tube_sides=5),
        torus(0.048, 0.016, c.MINT, (0, 0.062, 0), AXIS_FORWARD, 12, 6),
    )
    lying = grounded(parts.placed(turn=(0, 90, 0)).placed((-0.21, 0, 0), (0, 0, -74)))
    return thing("Rattle", lying).point("BabyGrip", (-0.05, 0.05, 0), (0, 0, -74))


@model("items/duck")
def duck():
    return thing("Duck", grounded(duck_shape())).point("BabyGrip", (0, 0.1, 0))


@model("items/ball")
def beach_ball():
    radius = 0.2
    colors = [c.CORAL, c.WHITE, c.YELLOW, c.WHITE, c.BLUE, c.WHITE]
    sphere = ball(radius, c.WHITE, sides=18)
    x, _, z = sphere.centers().T
    panel = (np.arctan2(z, x) % (2 * np.pi) * len(colors) / (2 * np.pi)).astype(int)
    panels = [sphere.selected(panel == index).painted(color) for index, color in enumerate(colors)]
    caps = ball((0.045, 0.01, 0.045), c.WHITE, (0, radius - 0.005, 0), sides=8).paired(1)
    return thing("Ball", merge(panels, caps).placed((0, radius, 0), (50, 25, 0))).point("BabyGrip", (0, radius, 0))


@model("items/car")
def car():
    body = box((0.24, 0.11, 0.44), c.DENIM, (0, 0.1, 0), radius=0.05)
    cabin = box((0.21, 0.16, 0.25), c.DENIM, (0, 0.185, -0.03), radius=0.045)
    window = card_outline(0.075, 0.06, 0.018, 2)
    side = merge([wheel(0.055, (0.1, 0.055, z)) for z in (-0.13, 0.13)],
                 [flat(window, c.SKY, (0.1065, 0.195, z), (0, 90, 0)) for z in (-0.073, 0.013)],
                 ball((0.026, 0.026, 0.015), c.BUTTER, (0.065, 0.115, 0.213), sides=7),
                 ball((0.02, 0.014, 0.01), c.RED, (0.07, 0.115, -0.217), sides=5))
    screens = around(flat(card_outline(0.14, 0.062, 0.018, 2), c.SKY, (0, 0.195, 0.1265)), 2).placed((0, 0, -0.03))
    bumpers = limb((-0.085, 0.062, 0.215), (0.085, 0.062, 0.215), 0.018, c.WHITE, sides=6).paired(2)
    badge = star(0.04, c.YELLOW, (0, 0.265, -0.03), FACE_UP)
    return thing("Car", body, cabin, side.paired(), screens, bumpers, badge).point("BabyGrip", (0, 0.12, 0))


@model("items/stacking-rings")
def stacking_rings():
    colors = [c.BLUE, c.MINT, c.YELLOW, c.ORANGE, c.PINK]
    rings = [torus(0.115 - 0.019 * index, 0.04, color, (0, 0.06 + 0.064 * index, 0), sides=12, tube_sides=6)
             for index, color in enumerate(colors)]
    base = cylinder(0.15, 0.03, c.WOOD, sides=12)
    return thing("StackingRings", base, rings, ball(0.052, c.CORAL, (0, 0.385, 0), sides=9)).point("BabyGrip", (0, 0.2, 0))
