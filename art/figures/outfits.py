"""The looks of the four men."""

import numpy as np

from figures import colors, hair
from figures.adult import COLLAR, FACE, NOSE, Look
from figures.casting import cast, circle, exposed, loop, piping
from figures.clay import Clay
from figures.decal import Canvas, ellipse
from figures.rig import SIDES, sided
from kit import maths, palette
from kit.shapes import ball, puff, tube

NECK_AXIS = (0, 1, 0.25)


def neckband(color, thickness):
    return loop(circle(COLLAR, NECK_AXIS, 0.102, 12), NECK_AXIS, thickness, color, sides=6)


def shirt_collar(color):
    wing = puff([(-0.04, 0.025), (0.04, 0.04), (0.02, -0.06)], 0.025, color, (0.055, 1.445, 0.1), (-38, 20, 0))
    return neckband(color, (0.016, 0.03)) + wing.paired()


def hem(adult, color):
    return piping(adult.trunk, (0, 0.9, -0.02), (0, 1, 0), 0.24, (0.012, 0.028), color, steps=16, sides=4)


def glasses(color):
    (x, y), radius, depth = FACE.eye, 0.062, 0.232
    rim = np.insert(ellipse((x, y), radius, radius * 0.95, 14), 2, depth, axis=1)
    rim[:, 2] -= 0.28 * (rim[:, 0] - x)
    arm = tube([(x + radius, y + 0.01, depth - 0.018), (0.215, y + 0.012, 0.1), (0.226, y, -0.01)], 0.006, color, 4)
    bridge = tube([(radius - x, y + 0.01, 0.25), (0, y + 0.02, 0.254), (x - radius, y + 0.01, 0.25)], 0.006, color, 4)
    return (loop(rim, (0, 0, -1), 0.007, color, sides=4) + arm).paired() + bridge


def moustache(adult, size):
    curve = [(0.015, -0.046, -0.03), (0.045, -0.048, -0.03), (0.08, -0.056, -0.03), (0.108, -0.044, -0.03)]
    whiskers = Clay(blend=0.005, bone="Head")
    for side in SIDES:
        path = adult.head.settle(sided(side, curve) + NOSE, lift=0.004)
        whiskers.lock(path, size * np.array([0.8, 1, 0.7, 0.25]))
    return cast(whiskers, 150, adult.look.hair)


def beard(adult):
    growth = Clay(blend=0.03, bone="Head")
    jaw = [(0.2, 1.74, 0.06), (0.18, 1.65, 0.08), (0.12, 1.57, 0.12), (0, 1.535, 0.14)]
    for side in SIDES:
        growth.lock(adult.head.settle(sided(side, jaw), lift=-0.012), (0.03, 0.045, 0.052, 0.058))
    return exposed(cast(growth, 330, adult.look.hair), adult.head)


def dress_for_work(adult):
    chest = Canvas(adult.trunk)
    edge = np.array([(0.014, 1.42), (0.026, 1.35), (0.036, 1.27), (0.043, 1.19), (0.047, 1.1)])
    blade = chest.patch([*edge, (0, 1.03), *edge[::-1] * (-1, 1)], palette.CORAL, layer=9, rings=(0.35, 0.7, 1))
    knot = ball((0.03, 0.03, 0.022), palette.RED, chest.place([(0, 1.425)], layer=12)[0], sides=8)
    pocket = [(-0.18, 1.3), (-0.135, 1.3), (-0.09, 1.3), (-0.09, 1.22), (-0.135, 1.2), (-0.18, 1.22)]
    adult.wear(shirt_collar(palette.SNOW), blade, knot, chest.patch(pocket, palette.SNOW, layer=4))
    adult.wear_on_head(glasses(palette.NAVY))


def dress_for_the_fireside(adult):
    chest = Canvas(adult.trunk)
    adult.wear(neckband(palette.WHITE, (0.03, 0.04)), hem(adult, palette.WHITE))
    across = np.linspace(-0.18, 0.18, 9)
    for height in (1.17, 1.31):
        adult.wear(chest.line(np.column_stack([across, np.full(9, height)]), 0.011, palette.WHITE, 6, tapered=False))
    for x in across[1::2]:
        adult.wear(chest.patch(ellipse((x, 1.24), 0.04, 0.045, 4), palette.BUTTER, layer=4, rings=(1,)))
    adult.wear_on_head(beard(adult), moustache(adult, 0.016))


def dress_for_a_chat(adult):
    chest = Canvas(adult.trunk)
    tail = chest.place([(0.06, 1.44), (0.085, 1.37), (0.1, 1.29), (0.105, 1.21), (0.105, 1.14)], layer=8)
    scarf = tube(tail, (0.03, 0.04, 0.046, 0.05, 0.05), palette.TEAL, 6)
    scarf = scarf.warped(lambda points: maths.mix(points, adult.trunk.settle(points, 0.012), 0.6))
    adult.wear(neckband(palette.TEAL, (0.042, 0.04)), scarf, hem(adult, palette.GOLD))


def dress_for_dinner(adult):
    chest = Canvas(adult.trunk)
    lapel = np.array([(0.1, 1.45), (0.085, 1.36), (0.055, 1.27)])
    front = [(0, 1.45), *lapel, (0, 1.16), *lapel[::-1] * (-1, 1)]
    wing = [(-0.04, 0.008), (-0.04, -0.008), (0.035, -0.036), (0.035, 0.036)]
    bow = puff(wing, 0.035, palette.RED, (0.045, 1.425, 0.135))
    knot = ball(0.02, palette.RED, (0, 1.425, 0.145), sides=6)
    buttons = [ball((0.016, 0.016, 0.01), palette.GOLD, at, sides=6) for at in chest.place([(0, 1.12), (0, 1.03)])]
    shirt = chest.patch(front, palette.WHITE, layer=5, rings=(0.35, 0.7, 1))
    adult.wear(shirt, neckband(palette.WHITE, (0.016, 0.03)), bow.paired(), knot, buttons)
    adult.wear_on_head(moustache(adult, 0.023), glasses(palette.GOLD))


COFFEE_HUSBAND = Look(
    skin=colors.FAIR_SKIN, eyes=colors.BLUE_EYES, hair=colors.DARK_HAIR, hair_style=hair.side_parting,
    top=palette.BLUE, cuffs=palette.SNOW, trousers=palette.NAVY, shoes=palette.WALNUT, dress=dress_for_work,
)
FIRESIDE_HUSBAND = Look(
    skin=colors.WARM_SKIN, eyes=colors.GREEN_EYES, hair=colors.GINGER_HAIR, hair_style=hair.quiff,
    top=palette.RED, cuffs=palette.WHITE, trousers=palette.SLATE, shoes=palette.OAK, dress=dress_for_the_fireside,
    paunch=0.03,
)
CHAT_GUEST = Look(
    skin=colors.BROWN_SKIN, eyes=colors.BROWN_EYES, hair=colors.BLACK_HAIR, hair_style=hair.curls,
    top=palette.YELLOW, cuffs=palette.GOLD, trousers=palette.DENIM, shoes=palette.CORAL, dress=dress_for_a_chat,
)
DINNER_GUEST = Look(
    skin=colors.TAN_SKIN, eyes=colors.BROWN_EYES, hair=colors.GREY_HAIR, hair_style=hair.tonsure,
    top=palette.PLUM, cuffs=palette.WHITE, trousers=palette.GREY, shoes=palette.COCOA, dress=dress_for_dinner,
    paunch=0.06,
)
