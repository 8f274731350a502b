"""How the dog moves. Paws are placed on the floor and the legs follow."""

from functools import partial

import numpy as np

from figures.face import Expression, blinking
from figures.rig import SIDES, sided, wave
from kit import maths

WALKING_SPEED = 1.2  # metres a second, as the Dog component moves it
STRIDE_SECONDS = 16 / 30
PAW_LIFT = 0.075
LOOP_SECONDS = 3
SETTLE_SECONDS = 0.6
LYING_DROP = 0.345

CHEERFUL = Expression(brow_lift=0.1)
PLEADING = Expression(lid="SadLid", brow_tilt=24)
ASLEEP = Expression(eyes="Shut", brow_lift=-0.2)
RELISHING = Expression(eyes="Laughing")
STRAINING = Expression(eyes="Squeezed", brow_lift=-0.2, brow_tilt=20)


def place_paw(pose, side, paw, shift=(0, 0, 0), pitch=0.0, splay=0.0):
    """Puts a paw ("Hand" or "Foot") down, shifted from where it stands at rest."""
    bend = (splay, -0.6, -1) if paw == "Hand" else (splay, 0, 1)
    pose.reach(side + paw, pose.skeleton.rest[side + paw] + sided(side, shift), sided(side, bend))
    pose.orient(side + paw, maths.rotation((pitch, 0, 0)))


def stand(pose):
    for side in SIDES:
        place_paw(pose, side, "Hand")
        place_paw(pose, side, "Foot")


def wag(pose, phase, cycles, degrees):
    for number in (1, 2, 3):
        pose.turn(f"Tail{number}", 0, 0, degrees * wave(phase, cycles, lag=0.12 * number))


def open_mouth(pose, degrees):
    pose.turn("Jaw", degrees)
    pose.scale("Tongue", np.interp(degrees, (0, 14), (0.5, 1)))


def flap_ears(pose, outwards, forwards=0.0):
    for side in SIDES:
        pose.turn_side(side, "Ear", -forwards, 0, outwards)


def idle(face, pose, phase):
    pant = wave(phase, 8)
    pose.move("Hips", (0, 0.003 * pant - 0.004, 0))
    pose.turn("Head", -14, 12 * wave(phase), 10 * wave(phase, lag=0.2))
    stand(pose)
    wag(pose, phase, 9, 20)
    open_mouth(pose, 19 + 3 * pant)
    flap_ears(pose, 3 + 2 * pant)
    face.express(pose, CHEERFUL, blink=blinking(phase * LOOP_SECONDS, 1.7))


def step(phase):
    """A paw's shift and pitch: on the floor and moving back at walking speed, then swinging forward."""
    reach = WALKING_SPEED * STRIDE_SECONDS / 4
    if phase <= 0.5:
        return (0, 0, reach * (1 - 4 * phase)), 0
    swing = 2 * phase - 1
    height = np.sin(np.pi * swing)
    return (0, PAW_LIFT * height, -reach * np.cos(np.pi * swing)), 40 * height * (1.2 - swing)


def walk(face, pose, phase):
    pose.move("Hips", (0, 0.011 * wave(phase, 2, lag=0.25) - 0.028, 0))
    pose.turn("Hips", 0, 0, 2.5 * wave(phase))
    pose.turn("Chest", 0, 0, -4 * wave(phase))
    pose.turn("Head", -6 + 2.5 * wave(phase, 2))
    for side, sign in SIDES.items():
        # A trot: diagonal paws move together.
        place_paw(pose, side, "Hand", *step((phase + 0.25 + 0.25 * sign) % 1))
        place_paw(pose, side, "Foot", *step((phase + 0.25 - 0.25 * sign) % 1))
    wag(pose, phase, 1, 14)
    open_mouth(pose, 17)
    flap_ears(pose, 9 + 8 * wave(phase, 2, lag=0.5))
    face.express(pose, CHEERFUL)


def crouch(pose, amount):
    """Lowers the dog from standing (0) to lying on its belly (1)."""
    pose.move("Hips", (0, -LYING_DROP * amount, 0))
    pose.turn("Spine", -9 * amount)
    pose.turn("Neck", 9 * amount)
    pose.turn("Tail1", -62 * amount, 25 * amount)
    pose.turn("Tail2", -20 * amount)
    for side in SIDES:
        place_paw(pose, side, "Hand", np.multiply((0.02, 0, 0.385), amount), splay=0.6 * amount)
        place_paw(pose, side, "Foot", np.multiply((0.1, 0, 0.4), amount * amount), splay=0.5 * amount)


def lying(face, pose, phase):
    crouch(pose, 1)
    pose.move("Spine", (0, 0.003 * wave(phase, 2), 0))
    pose.turn("Head", -14, 8 * wave(phase), 9 * wave(phase))
    pose.turn("Tail2", 0, 0, 14 * wave(phase, 3))
    open_mouth(pose, 0)
    face.express(pose, PLEADING, blink=blinking(phase * LOOP_SECONDS, 2.0))


def settle(face, downwards, pose, phase):
    amount = maths.smoothstep(0, 1, phase if downwards else 1 - phase)
    crouch(pose, amount)
    pose.turn("Head", -14 + 22 * np.sin(np.pi * phase))
    open_mouth(pose, 0)
    face.express(pose, CHEERFUL)


def sleeping(face, pose, phase):
    breath = wave(phase)
    crouch(pose, 1)
    pose.move("Spine", (0, 0.006 * breath, 0))
    pose.turn("Neck", 68, 14)
    pose.turn("Head", -58 + breath, 0, 12)
    flap_ears(pose, 16)
    open_mouth(pose, 0)
    face.express(pose, ASLEEP)


def eating(face, pose, phase):
    munch = wave(phase, 3)
    pose.move("Hips", (0, -0.02, -0.03))
    pose.turn("Hips", 13)
    pose.turn("Neck", 62 + 3 * munch)
    pose.turn("Head", -28 + 4 * munch)
    for side in SIDES:
        place_paw(pose, side, "Hand", (0.04, 0, 0))
        place_paw(pose, side, "Foot")
    wag(pose, phase, 4, 22)
    open_mouth(pose, 9 - 9 * munch)
    flap_ears(pose, 8, forwards=35)
    face.express(pose, RELISHING)


def squatting(face, pose, phase):
    tremble = wave(phase, 7)
    pose.move("Hips", (0.003 * tremble, -0.22, 0.06))
    pose.turn("Hips", -40)
    pose.turn("Spine", 14)
    pose.turn("Chest", 14)
    pose.turn("Head", 4, 0, 1.5 * tremble)
    pose.turn("Tail1", 35, 0, 4 * tremble)
    for side in SIDES:
        place_paw(pose, side, "Hand", (-0.01, 0, -0.02))
        place_paw(pose, side, "Foot", (0.07, 0, 0.2), splay=0.6)
    open_mouth(pose, 0)
    face.express(pose, STRAINING)


def add_to(figure, face):
    """Gives the figure all its clips."""
    figure.clip("Idle", LOOP_SECONDS, partial(idle, face))
    figure.clip("Walk", STRIDE_SECONDS, partial(walk, face))
    figure.clip("LieDown", SETTLE_SECONDS, partial(settle, face, True), loop=False)
    figure.clip("Lieing", LOOP_SECONDS, partial(lying, face))
    figure.clip("Sleeping", LOOP_SECONDS, partial(sleeping, face))
    figure.clip("StandUp", SETTLE_SECONDS, partial(settle, face, False), loop=False)
    figure.clip("Eating", 1, partial(eating, face))
    figure.clip("Squatting", 1, partial(squatting, face))
