"""Little drawings for wallpaper, pictures and rugs: lists of (outline, colour), back to front, of radius about 1."""

import numpy as np

from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.shapes import card_outline, circle_outline, flat, heart_outline, star_outline


def moved(motif, at=(0, 0), size=1, turn=0):
    """The motif scaled, turned by degrees and moved."""
    cos, sin = np.cos(np.radians(turn)), np.sin(np.radians(turn))
    return [(np.asarray(outline) * size @ [[cos, sin], [-sin, cos]] + at, color) for outline, color in motif]


def cut_out(motif, gap=0.001):
    """The motif as flat layers that face +z."""
    return merge(flat(outline, color, (0, 0, gap * layer)) for layer, (outline, color) in enumerate(motif))


def dot(color, at=(0, 0), radius=1, steps=14):
    return [(circle_outline(radius, steps) + at, color)]


def card(color, width, height, at=(0, 0)):
    return [(card_outline(width, height, min(width, height) * 0.1, 1) + at, color)]


def star(color=p.YELLOW):
    return [(star_outline(1), color)]


def heart(color=p.PINK):
    return [(heart_outline(1), color)]


def cloud(color=p.SNOW):
    outline = np.vstack([maths.arc(0.34, -90, 95, 6, (0.66, -0.06)), maths.arc(0.48, 20, 160, 7, (0.03, 0.16)),
                         maths.arc(0.31, 75, 270, 6, (-0.68, -0.09))])
    return [(outline, color)]


def moon(color=p.BUTTER):
    return [(np.vstack([maths.arc(1, 70, 330, 14), maths.arc(0.8, 300, 100, 10, (0.38, 0.16))]), color)]


def flower(color=p.SNOW, middle=p.YELLOW):
    petals = [maths.arc(0.4, angle - 90, angle + 90, 5, maths.arc(0.62, angle, angle, 1)[0])
              for angle in range(18, 378, 72)]
    return [(np.vstack(petals), color)] + dot(middle, radius=0.3, steps=10)


def sprig(color=p.LEAF):
    leaf = dot(color, (0, 0.36), (0.17, 0.36), 10)
    pairs = [layer for height in (-0.6, -0.1) for turn in (-50, 50) for layer in moved(leaf, (0, height), turn=turn)]
    return card(color, 0.06, 1.4, (0, -0.3)) + pairs + moved(leaf, (0, 0.3))


def paw(color=p.WHITE):
    toes = [layer for at in maths.arc(0.78, 25, 155, 3, (0, -0.1)) for layer in dot(color, at, (0.21, 0.26), 10)]
    return dot(color, (0, -0.3), (0.55, 0.44)) + toes


def cherries():
    stalk = card(p.FOREST, 0.07, 1.2, (0, -0.6)) + dot(p.CORAL, (0, -1.3), 0.4)
    return moved(stalk, (0, 0.8), turn=-20) + moved(stalk, (0, 0.8), turn=20) + dot(p.LEAF, (0.35, 0.8), (0.38, 0.17))


def rainbow():
    bands = [(np.vstack([maths.arc(1 - 0.17 * band, 0, 180, 12), maths.arc(0.85 - 0.17 * band, 180, 0, 12)]), color)
             for band, color in enumerate((p.CORAL, p.YELLOW, p.MINT, p.BLUE))]
    return moved(bands, (0, -0.4))


def boat():
    hull = [(-0.8, -0.4), (-0.55, -0.75), (0.55, -0.75), (0.8, -0.4)]
    sails = [([(0.05, -0.3), (0.7, -0.3), (0.05, 0.9)], p.SNOW),
             ([(-0.05, -0.3), (-0.05, 0.6), (-0.6, -0.3)], p.YELLOW)]
    return [(hull, p.CORAL)] + sails + card(p.DENIM, 2, 0.25, (0, -0.8))


def balloon(color=p.CORAL):
    return card(p.GREY, 0.03, 1, (0, -0.6)) + dot(color, (0, 0.4), (0.5, 0.6)) + dot(p.SNOW, (-0.2, 0.65), 0.1, 8)


def bear(color=p.OAK):
    sides = (-1, 1)
    ears = [layer for x in sides for layer in dot(color, (0.6 * x, 0.6), 0.3) + dot(p.SAND, (0.6 * x, 0.6), 0.16, 8)]
    eyes = [layer for x in sides for layer in dot(p.COCOA, (0.32 * x, 0.1), 0.07, 8)]
    muzzle = dot(p.SAND, (0, -0.25), (0.32, 0.26)) + dot(p.COCOA, (0, -0.15), (0.11, 0.08), 8)
    return ears + dot(color, (0, -0.05), (0.82, 0.74), 20) + muzzle + eyes


def cottage():
    roof = [([(-0.95, 0.1), (0.95, 0.1), (0, 0.9)], p.CORAL)]
    front = card(p.TEAL, 0.36, 0.6, (-0.25, -0.55)) + card(p.SKY, 0.36, 0.36, (0.33, -0.3))
    return card(p.BUTTER, 1.4, 1, (0, -0.35)) + roof + front


def tree(color=p.LEAF):
    fruit = [layer for at in ((-0.25, 0.4), (0.28, 0.2), (0.1, 0.65)) for layer in dot(p.CORAL, at, 0.08, 6)]
    return card(p.WALNUT, 0.18, 0.9, (0, -0.55)) + dot(color, (0, 0.3), (0.62, 0.66)) + fruit
