"""What feeding and changing the baby takes."""

import numpy as np

from items.motifs import RUBBER, bottle_picture
from kit import maths
from kit import palette as c
from kit.mesh import merge
from kit.node import MATTE, Material, Node
from kit.recipes import model
from kit.shapes import (ball, box, card_outline, circle_outline, cylinder, flat, heart_outline, lathe, limb, puff, slab,
                        star, torus, tube)
from kit.things import FACE_UP, around, banded, dot, grounded, thing, wrapped

BOTTLE_RADIUS = 0.08
BOTTLE_NECK = 0.255
MILK_TOP = 0.185


def pacifier_shape():
    """Its shield at the origin, the ring towards +z and the nipple towards -z."""
    outline = circle_outline((0.1, 0.075), 20)
    outline[:, 1] *= 0.72 + 0.55 * (outline[:, 0] / 0.1) ** 2
    shield = puff(outline, 0.035, c.BLUE).warped(lambda p: p - np.outer(p[:, 0] ** 2 * 1.6, (0, 0, 1)))
    nipple = [(0.02, 0), (0.016, 0.03), (0.03, 0.06), (0.033, 0.08), (0.022, 0.1), (0, 0.107)]
    return merge(
        shield,
        lathe(nipple, RUBBER, turn=(-90, 0, 0), sides=10),
        ball((0.034, 0.034, 0.028), c.WHITE, (0, 0, 0.02), sides=10),
        torus(0.048, 0.012, c.CORAL, (0, -0.016, 0.07), (25, 0, 0), sides=14, tube_sides=6),
        dot(0.013, c.DENIM, (0.066, 0, 0.008), (0, 22, 0)).paired(),
    )


@model("items/pacifier")
def pacifier():
    return thing("Pacifier", grounded(pacifier_shape()))


@model("items/bottle")
def bottle():
    radius = BOTTLE_RADIUS
    body = banded([
        (c.DENIM, [(0, 0), (radius - 0.015, 0), (radius, 0.015), (radius, 0.035)]),
        (c.SKY, [(radius, 0.1), (radius, 0.2), (radius - 0.008, 0.23), (0.055, 0.25)]),
        (c.DENIM, [(0.055, 0.28), (0.046, 0.28), (0.046, 0.25)]),
    ], sides=14)
    marks = [flat(card_outline(0.04 - 0.016 * (row % 2), 0.008, 0.003, 1), c.NAVY, (0, 0.07 + row * 0.03, 0.003))
             for row in range(5)]
    heart = puff(heart_outline(0.035, 12), 0.014, c.RED, (0, 0.13, 0), rings=1)
    # Clear enough that an empty bottle shows what is behind it, and a full one its milk.
    plastic = Material("Plastic", gloss=0.9, alpha=0.45)
    glass = merge(body, around(wrapped(marks, radius), 2), around(wrapped(heart, radius), 2, 90))
    # It stops below the shoulder, so that a band of empty plastic shows where the milk ends.
    milk = cylinder(radius - 0.01, MILK_TOP - 0.012, c.WHITE, (0, 0.012, 0), sides=14)
    root = Node("Bottle").add(Node("Mesh", glass, plastic), Node("MilkLevel", milk, MATTE, active=False))
    return root.point("TeatPlace", (0, BOTTLE_NECK, 0))


@model("items/teat")
def teat():
    return thing("Teat", banded([
        (c.CORAL, [(0, 0), (0.066, 0), (0.074, 0.008), (0.074, 0.04), (0.064, 0.052), (0.052, 0.053)]),
        (RUBBER, [(0.05, 0.072), (0.036, 0.092), (0.019, 0.106), (0.018, 0.122), (0.023, 0.138), (0.016, 0.153),
                  (0, 0.158)]),
    ], sides=14))


@model("items/formula")
def formula():
    radius = 0.125
    tin = banded([
        (c.STEEL, [(0, 0), (radius + 0.004, 0), (radius + 0.004, 0.016), (radius, 0.02)]),
        (c.YELLOW, [(radius, 0.05)]),
        (c.DENIM, [(radius, 0.235)]),
        (c.YELLOW, [(radius, 0.26), (radius + 0.008, 0.262), (radius + 0.008, 0.29), (radius - 0.004, 0.3), (0, 0.3)]),
    ])
    label = [bottle_picture(c.SNOW).placed((0, 0.143, 0.005)), star(0.02, c.BUTTER, (0.075, 0.185, 0)),
             star(0.016, c.BUTTER, (-0.072, 0.1, 0))]
    scoop = [banded([(c.BLUE, [(0.026, 0), (0.04, 0.035), (0.033, 0.036)]), (c.SNOW, [(0.02, 0.05), (0, 0.056)])],
                    (-0.035, 0.3, 0), sides=10),
             limb((0, 0.325, 0), (0.09, 0.31, 0.02), 0.009, c.BLUE, sides=6)]
    return thing("Formula", tin, wrapped(label, radius), wrapped(label[0], radius, 180), scoop).point(
        "Puff", (0, 0.32, 0))


@model("items/powder")
def powder():
    body = banded([
        (c.SNOW, [(0, 0), (0.075, 0), (0.088, 0.015), (0.088, 0.05)]),
        (c.PINK, [(0.088, 0.2)]),
        (c.SNOW, [(0.088, 0.23), (0.075, 0.265), (0.052, 0.285)]),
        (c.LILAC, [(0.06, 0.288), (0.06, 0.33), (0.05, 0.342), (0, 0.344)]),
    ], sides=14)
    face = merge(
        puff(circle_outline(0.05, 12), 0.004, c.SKIN, (0, 0, 0.004)),
        dot(0.007, c.COCOA, (0.019, 0.004, 0.01), steps=6).paired(),
        flat(maths.arc(0.016, 180, 360, 4), c.RED, (0, -0.014, 0.009)),
        dot((0.009, 0.015), c.WALNUT, (0.003, 0.048, 0.009), (0, 0, -25), steps=6),
    ).placed((0, 0.122, 0.002))
    holes = around(dot(0.007, c.NAVY, (0, 0.3455, 0.029), FACE_UP, 6), 6) + dot(0.007, c.NAVY, (0, 0.346, 0), FACE_UP)
    return thing("Powder", body, around(wrapped(face, 0.088), 2), holes).point("Puff", (0, 0.35, 0))


def nappy_shape(depth):
    """Seen from the front, with its waist up."""
    half = [(0.05, -0.15), (0.085, -0.11), (0.1, -0.04), (0.185, 0.01), (0.18, 0.15), (0.06, 0.14)]
    outline = maths.rounded(half + [(-x, y) for x, y in half[::-1]], 1, closed=True)
    frill = maths.rounded([(0.07, -0.135, 0), (0.095, -0.04, 0), (0.18, 0.012, 0)], 1)
    return merge(
        puff(outline, depth, c.SNOW, rings=2),
        box((0.37, 0.055, depth * 0.72), c.BLUE, (0, 0.125, 0), radius=0.02, detail=0),
        tube(frill, 0.016, c.BLUE, sides=4).paired(),
        slab(card_outline(0.085, 0.045, 0.018, 1), 0.02, c.YELLOW, (0.125, 0.065, depth * 0.36), (0, 20, 0),
             0.005).paired(),
    )


@model("items/nappy")
def nappy():
    badge = star(0.036, c.CORAL, (0, 0, 0.044))
    return thing("Nappy", grounded(merge(nappy_shape(0.09), badge).placed(turn=FACE_UP)), material=MATTE)


@model("items/used-nappy")
def used_nappy():
    shape = nappy_shape(0.17)
    from_stain = np.linalg.norm(shape.positions[:, :2] - (0, -0.06), axis=1)
    shape = shape.painted("#d9c266", 0.9 * maths.smoothstep(0.15, 0.06, from_stain))
    stains = merge(ball((0.055, 0.05, 0.02), c.WALNUT, (0, -0.045, 0.069), (20, 0, 0), 8),
                   ball((0.022, 0.02, 0.012), c.WALNUT, (0.052, 0.012, 0.077), sides=6)).paired(2)
    return thing("UsedNappy", grounded(merge(shape, stains).placed(turn=FACE_UP, scale=0.92)), material=MATTE)
