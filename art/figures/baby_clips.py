"""The baby's moods, each played sitting and lying on its back."""

from functools import partial

import numpy as np

from figures.anatomy import place_hand
from figures.face import Expression, blinking
from figures.rig import SIDES, wave

LYING_HIPS = np.array([0, 0.16, 0.2])
IDLE_SECONDS = 4
MOOD_SECONDS = 2

CURIOUS = Expression("Smile")
DELIGHTED = Expression("Grin", "Laughing", brow_lift=0.2)
PLAYFUL = Expression("Grin", brow_lift=0.2)
WAILING = Expression("Wail", "Squeezed", brow_lift=-0.1, brow_tilt=26, tears=True)
POUTING = Expression("Frown", lid="SadLid", brow_tilt=22)
ASLEEP = Expression("Round", "Shut", brow_lift=-0.15, brow_tilt=6)


def kick(pose, side, lift, lying):
    """Raises a leg by `lift` degrees from where it rests."""
    if lying:
        pose.turn_side(side, "UpperLeg", 70 - 1.8 * lift, 0, 8)
        pose.turn_side(side, "LowerLeg", 30 + 1.2 * lift)
    else:
        pose.turn_side(side, "UpperLeg", -0.6 * lift)
        pose.turn_side(side, "LowerLeg", -0.3 * lift)
    pose.turn_side(side, "Foot", 14 - 0.5 * lift)
    pose.turn_side(side, "Toes", 0.6 * lift)


def idle(face, lying, pose, phase):
    pose.turn("Chest", 1.5 * wave(phase, 2))
    pose.turn("Head", 0, 9 * wave(phase), 4 * wave(phase, lag=0.15))
    for side, sign in SIDES.items():
        sway = wave(phase, 2, lag=0.2 * sign)
        kick(pose, side, (7 if lying else 3) * (1 + sway), lying)
        if lying:
            place_hand(pose, side, (0.28, 0.36 + 0.02 * sway, 0.07), (-55, 30, 0), fist=0.3 + 0.15 * sway)
        else:
            place_hand(pose, side, (0.235, 0.225 + 0.012 * sway, 0.12), (8 - 8 * sway, 8, -18), fist=0.15)
    face.express(pose, CURIOUS, blink=blinking(phase * IDLE_SECONDS, 1.2, 3.3))


def happy(face, lying, pose, phase):
    bounce = wave(phase, 4)
    pose.turn("Spine", 2 * bounce, 0, 4 * wave(phase, 2))
    pose.turn("Head", -5, 0, 8 * wave(phase, 2, lag=0.1))
    for side, sign in SIDES.items():
        kick(pose, side, 12 + 12 * wave(phase, 4, lag=0.25 * sign), lying)
        place_hand(pose, side, (0.305, 0.42 + 0.05 * bounce, 0.09), (-68 - 14 * bounce, 10, 0), elbow=(0.4, -1, -0.3))
    face.express(pose, DELIGHTED, opening=0.9 + 0.12 * bounce)


def cry(face, lying, pose, phase):
    sob = wave(phase, 3)
    pose.turn("Chest", 3 * sob)
    pose.turn("Head", -6 - 3 * sob, 10 * wave(phase, 2))
    for side, sign in SIDES.items():
        flail = wave(phase, 4, lag=0.25 * sign)
        kick(pose, side, 14 + 14 * flail, lying)
        place_hand(pose, side, (0.22, 0.4 + 0.04 * flail, 0.17), (-62, -20, -20), fist=1)
    face.express(pose, WAILING, opening=1 + 0.16 * sob, throb=1 + 0.15 * wave(phase, 6))


def sad(face, lying, pose, phase):
    sigh = wave(phase)
    pose.turn("Chest", 4 + 2 * sigh)
    pose.turn("Head", 5, 7 * sigh, 8)
    for side in SIDES:
        kick(pose, side, 0, lying)
        place_hand(pose, side, (0.14, 0.26, 0.185), (8, -58, -45), fist=0.55)
    face.express(pose, POUTING, blink=blinking(phase * MOOD_SECONDS, 1.1), opening=1 + 0.15 * wave(phase, 8))


def toy(face, lying, pose, phase):
    pose.turn("Chest", 3 * wave(phase, 4), 9 * wave(phase, 2), 3 * wave(phase, 2))
    pose.turn("Head", 5, 0, 6 * wave(phase, 2, lag=0.2))
    for side, sign in SIDES.items():
        kick(pose, side, 6 + 6 * wave(phase, 2, lag=0.25 * sign), lying)
        wrist = pose.carried("Chest", np.array([0.14 * sign, 0.3, 0.215])) * (sign, 1, 1)
        place_hand(pose, side, wrist, (0, -18, -80), fist=0.25)
    face.express(pose, PLAYFUL, blink=blinking(phase * MOOD_SECONDS, 0.7), opening=0.8)


def sleep(face, lying, pose, phase):
    breath = wave(phase)
    pose.move("Chest", (0, 0, 0.005 * breath))
    pose.turn("Head", breath, 6, -4)
    for side in SIDES:
        kick(pose, side, -6, lying)
        place_hand(pose, side, (0.3, 0.44, -0.06), (-92, 0, -8), fist=0.6, elbow=(0.6, -1, -0.5))
    face.express(pose, ASLEEP, opening=0.75 + 0.2 * breath)


def seated(mood, face, pose, phase):
    mood(face, False, pose, phase)
    # She is much taller, so it looks up.
    pose.turn("Neck", -4)
    pose.turn("Head", -9)


def on_its_back(mood, face, pose, phase):
    mood(face, True, pose, phase)
    pose.turn("Neck", 10)
    # In her arms, on the table and in the cot, she is on its right.
    pose.turn("Head", 0, 24)
    pose.turn("Hips", -90)
    pose.positions["Hips"] = LYING_HIPS


def add_to(figure, face):
    """Gives the figure all its clips."""
    moods = {"Idle": idle, "Happy": happy, "Cry": cry, "Sad": sad, "Toy": toy}
    for prefix, posture in (("Sit", seated), ("Lie", on_its_back)):
        for name, mood in moods.items():
            figure.clip(prefix + name, IDLE_SECONDS if mood is idle else MOOD_SECONDS, partial(posture, mood, face))
    figure.clip("LieSleep", IDLE_SECONDS, partial(on_its_back, sleep, face))
