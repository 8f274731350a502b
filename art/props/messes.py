"""What is left on the floor. The flat ones lie high enough to show on a rug."""

import numpy as np

from kit import maths
from kit import palette as c
from kit.mesh import merge
from kit.node import GLOSSY, MATTE, Material, Node
from kit.recipes import model
from kit.shapes import ball, circle_outline, puff, slab, tube
from kit.things import FACE_UP, thing, wavy_outline

ABOVE_RUGS = 0.035


def splat(radius, color, seed, at=(0, 0), height=ABOVE_RUGS):
    """An uneven blot with a rounded rim, open below, where it lies on the floor."""
    random = np.random.default_rng(seed)
    steps = 32 if radius > 0.1 else 8
    outline = (wavy_outline(radius, 3, 0.25, steps, random.random() * 6)
               + wavy_outline(radius, 5, 0.18, steps, random.random() * 6)) / 2
    return slab(outline, height, color, (at[0], height / 2, at[1]), FACE_UP, min(0.015, radius / 4), back=False)


def spatter(radius, color, seed):
    """A blot with drops round it."""
    drops = [splat(radius * (0.1 + 0.04 * (index % 3)), color, seed + index, place * (1.4 + 0.12 * (index % 2)))
             for index, place in enumerate(circle_outline(radius, 7)[[0, 2, 3, 5]])]
    return merge(splat(radius, color, seed), drops)


def blot(name, mesh, material):
    return Node(name).add(Node("Mesh", mesh, material))


@model("props/poo")
def poo():
    along = np.linspace(0, 1, 30)
    reach, angle = 0.125 * (1 - along) ** 0.9, along * 5.6 * np.pi
    path = np.column_stack([reach * np.cos(angle), 0.058 + 0.22 * along ** 1.4, reach * np.sin(angle)])
    radii = np.interp(along, [0, 0.06, 0.85, 1], [0.03, 0.062, 0.045, 0.01])
    return thing("Poo", tube(path, radii, "#8a5433", sides=7), ball((0.1, 0.09, 0.1), "#8a5433", (0, 0.09, 0), sides=6))


@model("props/puddle")
def puddle():
    glint = puff(circle_outline((0.1, 0.03), 8), 0.004, c.WHITE, (-0.12, ABOVE_RUGS + 0.002, 0.14), (-90, 30, 0), 1)
    return blot("Puddle", spatter(0.42, "#f7df55", 4) + glint, Material("Wet", gloss=1, alpha=0.85))


@model("props/floor-dirt")
def floor_dirt():
    random = np.random.default_rng(7)
    clods = [ball(random.uniform(0.025, 0.06) * np.array([1, 0.7, 1]), (c.COCOA, c.WALNUT, c.GREY)[index % 3],
                  (x, ABOVE_RUGS + 0.01, z), sides=5)
             for index, (x, z) in enumerate(random.uniform(-0.22, 0.22, (10, 2)))]
    mound = ball((0.2, 0.07, 0.17), "#75584a", (0, ABOVE_RUGS, 0), sides=8)
    return thing("FloorDirt", spatter(0.33, "#8c705e", 9), mound, clods, material=MATTE)


@model("props/nappy-stain")
def nappy_stain():
    heart = splat(0.14, "#8a6233", 2, (0.02, -0.02), ABOVE_RUGS + 0.012)
    return blot("NappyStain", spatter(0.26, "#b3963f", 1) + heart, GLOSSY)


@model("props/fur-tuft")
def fur_tuft():
    random = np.random.default_rng(5)
    wisps = []
    for index in range(13):
        length, lift = random.uniform(0.13, 0.2), random.uniform(0.03, 0.13)
        path = [(0, 0.03, 0), (0.02, 0.03 + lift * 0.6, length * 0.45), (0, 0.03 + lift * 0.8, length * 0.8),
                (-0.05, 0.03 + lift, length)]
        wisp = tube(path, [0.03, 0.026, 0.014, 0.002], (c.OAK, c.WOOD, c.WALNUT)[index % 3], sides=4, capped=False)
        wisps.append(wisp.placed(turn=(0, index * 137.5, 0)))
    return thing("FurTuft", ball((0.07, 0.05, 0.07), c.OAK, (0, 0.04, 0), sides=6), wisps, material=MATTE)


@model("props/splinters")
def splinters():
    random = np.random.default_rng(8)
    shards = []
    for index in range(11):
        span = random.uniform(28, 50)
        edge = maths.arc(0.2, 0, span, 2)
        shard = slab([(0.03, 0.01), *edge], 0.016, c.SNOW, bevel=0.002)
        rim = slab([*edge * 1.2, *edge[::-1] * 0.99], 0.02, c.BLUE, bevel=0.002)
        piece = (shard + rim).placed((-0.13, -0.04, 0), scale=1.0 if index < 6 else 0.5)
        piece = piece.placed((0, ABOVE_RUGS, 0.13 + 0.035 * index),
                             (random.uniform(-100, -80), random.uniform(0, 360), 0))
        shards.append(piece.placed(turn=(0, index * 137.5, 0)))
    return blot("Splinters", merge(shards), GLOSSY)
