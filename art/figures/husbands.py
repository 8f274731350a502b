"""The two husbands: one types at his desk, the other lounges in the armchair by the fire."""

from functools import partial

import numpy as np

from figures import outfits
from figures.adult import MOUTH, Adult
from figures.anatomy import place_hand
from figures.face import Expression, blinking
from figures.rig import SIDES, Pose, glide, sided, sided_turn, wave
from kit import maths
from kit.recipes import model

KEYBOARD = np.array([0.15, 1.17, 0.47])  # where his right wrist hovers
CUP_WRIST, CUP_HAND_TURN = (0.26, 1.58, 0.3), (-36, -8, -85)  # of the hand at the cup, mirrored to the right
CUP_FROM_LIPS = (0, -0.16, 0.28)  # the foot of a cup whose rim is at his lips
CUP_TURN = maths.rotation((-28, 0, 0)) * maths.rotation((0, 180, 0))  # tipped, with the handle to his left
CALM_SECONDS = 4
OUTBURST_SECONDS = 2

FOCUSED = Expression("Content")
SULKING = Expression("Frown", lid="CrossLid", brow_lift=-0.25, brow_tilt=-20)
SHOUTING = Expression("Wail", lid="CrossLid", brow_lift=-0.3, brow_tilt=-26)
SIPPING = Expression("Round", "Shut", brow_lift=0.35, brow_tilt=8)
COSY = Expression("Smile", brow_lift=0.15)
DOZING = Expression("Content", "Shut", brow_lift=0.1, brow_tilt=6)


def type_away(pose, phase, strokes):
    pose.turn("Spine", 7)
    pose.turn("Chest", 2 + wave(phase, 2))
    pose.turn("Head", -3 + 2 * wave(phase, 3), 6 * wave(phase))
    for side, sign in SIDES.items():
        tap = wave(phase, strokes, lag=0.25 * sign)
        wander = 0.025 * wave(phase, 3, lag=0.3 * sign)
        place_hand(pose, side, KEYBOARD + (wander, 0.012 * tap, 0), (-4 - 7 * tap, -14, 0), fist=0.3 - 0.12 * tap)


def typing(face, pose, phase):
    type_away(pose, phase, strokes=14)
    face.express(pose, FOCUSED, blink=blinking(phase * CALM_SECONDS, 0.9, 3.1))


def sulking(face, pose, phase):
    type_away(pose, phase, strokes=8)
    face.express(pose, SULKING, blink=blinking(phase * CALM_SECONDS, 2.2))


def shake_fists(face, pose, phase):
    pose.turn("Spine", 3 + 2 * wave(phase, 5))
    pose.turn("Head", -9, 13 * wave(phase, 3))
    for side, sign in SIDES.items():
        shake = wave(phase, 5, lag=0.2 * sign)
        wrist = (0.38, 1.52 + 0.07 * shake, 0.33)
        place_hand(pose, side, wrist, (-70 - 12 * shake, -10, -70), fist=1.2, elbow=(0.3, -1, 0))
    face.express(pose, SHOUTING, opening=0.85 + 0.2 * wave(phase, 6))


def outburst(face, pose, phase):
    sulking(face, pose, 0)
    raging = Pose(pose.skeleton)
    shake_fists(face, raging, phase)
    pose.mix(raging, glide(phase, [(0, 0), (0.12, 1), (0.84, 1), (1, 0)]))
    face.express(pose, SHOUTING if phase < 0.88 else SULKING, opening=0.85 + 0.2 * wave(phase, 6))


def drinking(face, pose, phase):
    gulp = wave(phase, 3)
    pose.turn("Chest", -3)
    pose.turn("Head", -9 + 1.5 * gulp)
    place_hand(pose, "Left", CUP_WRIST, CUP_HAND_TURN, fist=0.45, elbow=(0.5, -1, 0))
    place_hand(pose, "Right", (0.3, 1.11, 0.42), (0, -10, 0), fist=0.15)
    face.express(pose, SIPPING, opening=0.9 + 0.2 * gulp)


def relaxing(face, pose, phase):
    breath = wave(phase, 2)
    pose.turn("Spine", -7)
    pose.turn("Chest", -1.5 * breath)
    pose.turn("Head", 2, 10 * wave(phase), 5 * wave(phase, lag=0.2))
    for side, sign in SIDES.items():
        place_hand(pose, side, (0.2, 1.02 + 0.025 * sign + 0.004 * breath, 0.17), (12, -62, -35), fist=0.25)
        pose.turn_side(side, "LowerLeg", -14, 0, -3)
        pose.turn_side(side, "Foot", 14 - 7 * (1 + wave(phase, 6)) * (sign > 0))
    face.express(pose, DOZING if 0.55 < phase < 0.85 else COSY, blink=blinking(phase * 2 * CALM_SECONDS, 1.7))


def fuming(face, pose, phase):
    shake_fists(face, pose, phase)
    for side, sign in SIDES.items():
        pose.turn_side(side, "UpperLeg", -7 * max(0, wave(phase, 3, lag=0.25 * sign)))


@model("figures/coffee-husband")
def coffee_husband():
    man = Adult(outfits.COFFEE_HUSBAND)
    figure = man.figure()
    figure.point("Mouth", "Head", MOUTH + CUP_FROM_LIPS, CUP_TURN)
    figure.root.point("CupHand", sided("Left", CUP_WRIST), sided_turn("Left", CUP_HAND_TURN))
    figure.clip("Type", CALM_SECONDS, partial(typing, man.face))
    figure.clip("Sulk", CALM_SECONDS, partial(sulking, man.face))
    figure.clip("Angry", OUTBURST_SECONDS, partial(outburst, man.face), loop=False)
    figure.clip("Drink", 2, partial(drinking, man.face))
    return figure.finished()


@model("figures/fireplace-husband")
def fireplace_husband():
    man = Adult(outfits.FIRESIDE_HUSBAND)
    figure = man.figure()
    figure.clip("Relax", 2 * CALM_SECONDS, partial(relaxing, man.face))
    figure.clip("Angry", OUTBURST_SECONDS, partial(fuming, man.face))
    return figure.finished()
