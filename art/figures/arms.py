"""The mother's arms, in the space of her view: the origin is at her eyes."""

from functools import partial

import numpy as np
from scipy.spatial.transform import Rotation

from figures import colors
from figures.casting import both_sides, bound, cast, following, shaded, tinged, toned
from figures.clay import Clay
from figures.figure import CLOTH, SKIN, Figure
from figures.rig import SIDES, Skeleton, sided, sided_turn, wave
from kit import maths, palette
from kit.mesh import merge
from kit.recipes import model
from kit.shapes import ball, lathe

SHOULDER = np.array([0.3, -0.46, -0.12])
ELBOW = np.array([0.44, -0.64, 0.52])
WRIST = np.array([0.38, -0.52, 1.17])
PALM = WRIST + (0, -0.035, 0.105)
FOREARM = maths.unit(WRIST - ELBOW)
CUFF = (0.1, 0.17)  # metres up the forearm from the wrist

# Each finger's root from the wrist, its direction, length and radius.
FINGERS = {
    "Thumb": ((-0.028, -0.008, 0.028), (-0.68, -0.22, 0.7), 0.124, 0.0178),
    "Index": ((-0.038, 0, 0.122), (-0.15, 0, 1), 0.102, 0.0142),
    "Middle": ((-0.011, 0.003, 0.128), (-0.02, 0, 1), 0.112, 0.0144),
    "Ring": ((0.016, 0.001, 0.124), (0.11, 0, 1), 0.103, 0.0136),
    "Little": ((0.04, -0.003, 0.111), (0.28, 0, 1), 0.081, 0.0124),
}
JOINTS = (0, 0.43, 0.74, 1)  # along a finger
THUMB_ROLL = 48  # degrees by which the thumb's nail faces away from the fingers'
# Degrees of curl at a finger's three joints.
OPEN_CURL = np.array([1, 6, 5])
CLOSED_CURL = np.array([58, 72, 42])
OPEN_THUMB_CURL = np.array([0, 6, 4])
CLOSED_THUMB_CURL = np.array([14, 26, 34])
CLOSED_THUMB_SWING = (10, 8, 16)

RESTING_WRIST = np.array([0.39, -0.41, 0.7])
RESTING_TURN = np.array([-30, -12, 12])
ELBOW_BEND = (0.8, -1, 0)


def finger_joints(finger):
    """The root, the two middle joints and the tip of a right finger."""
    root, direction, length, _ = FINGERS[finger]
    return WRIST + root + np.outer(JOINTS, maths.unit(direction) * length)


def finger_axes(finger):
    """The rotation whose z runs along a right finger and whose y comes out of its nail."""
    x, y, z = maths.unit(FINGERS[finger][1])
    roll = THUMB_ROLL if finger == "Thumb" else 0
    return maths.rotation((-np.degrees(np.arcsin(y)), np.degrees(np.arctan2(x, z)), roll))


def build_skeleton():
    skeleton = Skeleton()
    skeleton.add("Chest", None, SHOULDER * (0, 1, 1))
    for side in SIDES:
        skeleton.chain("Chest", {"UpperArm": SHOULDER, "LowerArm": ELBOW, "Hand": WRIST}, side)
        for finger in FINGERS:
            joints = {f"{finger}{number}": at for number, at in enumerate(finger_joints(finger)[:-1], 1)}
            skeleton.chain(side + "Hand", joints, side)
    return skeleton


def sculpt_hand():
    hand = Clay(blend=0.02, bone="RightHand")
    hand.limb(WRIST - FOREARM * 0.13, WRIST - FOREARM * 0.025, 0.041, 0.031, "RightLowerArm")
    hand.ball(WRIST + (0, -0.001, 0.02), (0.036, 0.024, 0.04))
    hand.ball(WRIST + (0.002, -0.001, 0.078), (0.051, 0.02, 0.06))
    hand.ball(WRIST + (0.03, -0.01, 0.06), (0.02, 0.017, 0.042), blend=0.012)
    for finger, (_, _, _, radius) in FINGERS.items():
        if finger != "Thumb":
            knuckle = finger_joints(finger)[0] - (0, 0, 0.012)
            hand.limb(maths.mix(WRIST, knuckle, 0.4), knuckle, 0.014, radius * 1.1, blend=0.008)
    for finger, (_, _, _, radius) in FINGERS.items():
        joints = finger_joints(finger)
        radii = radius * np.array([1.4 if finger == "Thumb" else 1.08, 1.03, 0.97, 0.87])
        for index in range(3):
            blend = 0.001 if index else 0.016 if finger == "Thumb" else 0.006
            hand.limb(*joints[index : index + 2], *radii[index : index + 2], f"Right{finger}{index + 1}", blend)
    return hand


def make_skin(hand):
    skin = cast(hand, 1750, softness=0.0022)
    # The wrist turns much further than a finger does, so its bend is spread more widely.
    along = (skin.positions - WRIST) @ FOREARM
    near_wrist = (along < 0.012)[:, None]
    share = maths.smoothstep(-0.085, 0.012, along)
    skin = skin.with_channels(
        bones=np.where(near_wrist, ["RightHand"] + 3 * ["RightLowerArm"], skin.channels["bones"]),
        weights=np.where(near_wrist, np.outer(share, (1, -1, 0, 0)) + (0, 1, 0, 0), skin.channels["weights"]),
    )
    for finger in FINGERS:
        joints = finger_joints(finger)
        skin = tinged(skin, joints[-1], 0.05, colors.CHEEK, 0.5)
        skin = tinged(skin, joints[0] + (0, 0.016, 0), 0.022, colors.CHEEK, 0.2)
    skin = tinged(skin, PALM, 0.06, colors.CHEEK, 0.3)
    return toned(shaded(skin, [hand], 0.03, colors.SKIN_SHADE), colors.WARM_SKIN)


def make_nail(finger):
    radius, axes = FINGERS[finger][3], finger_axes(finger)
    at = finger_joints(finger)[-1] + axes.apply((0, radius * 0.68, -0.004))
    nail = ball(radius * np.array([0.62, 0.28, 0.9]), colors.NAIL, turn=(7, 0, 0), sides=8)
    return bound(nail.placed(at, axes), f"Right{finger}3")


def make_sleeve():
    start, end = CUFF
    sleeve = Clay(blend=0.03)
    sleeve.limb(SHOULDER, ELBOW, 0.085, 0.072, "RightUpperArm")
    sleeve.limb(ELBOW, WRIST - FOREARM * (end + 0.03), 0.072, 0.064, "RightLowerArm", blend=0.005)
    rib_count = 14
    profile = [(0.052, -end - 0.02), (0.051, -start - 0.012), (0.046, -start), (0.034, -start - 0.004)]
    cuff = lathe(profile, palette.LAVENDER, sides=2 * rib_count)
    groove = np.cos(np.arctan2(cuff.positions[:, 2], cuff.positions[:, 0]) * rib_count) < 0
    cuff = cuff.warped(lambda points: points * (1 - np.outer(groove, (0.05, 0, 0.05))))
    cuff = cuff.painted(palette.LILAC, groove * 0.8).placed(WRIST, maths.upright_to(FOREARM))
    return merge(cast(sleeve, 460, palette.LILAC, softness=0.02), following(cuff, sleeve))


def curl_fingers(pose, side, grip):
    """Closes a hand from 0 to 1."""
    for order, finger in enumerate(FINGERS):
        thumb = finger == "Thumb"
        ends = (OPEN_THUMB_CURL, CLOSED_THUMB_CURL) if thumb else (OPEN_CURL + order, CLOSED_CURL + 2 * order)
        hinge = finger_axes(finger).apply((1, 0, 0))
        for number, degrees in enumerate(maths.mix(*ends, grip), 1):
            curl = Rotation.from_rotvec(np.radians(sided_turn(side, hinge * degrees)))
            pose.rotations[f"{side}{finger}{number}"] = curl
        if thumb:
            pose.turn_side(side, "Thumb1", *np.multiply(CLOSED_THUMB_SWING, grip))


def hold_hand(pose, side, shift, turn):
    pose.reach(side + "Hand", sided(side, RESTING_WRIST + shift), sided(side, ELBOW_BEND))
    pose.orient(side + "Hand", maths.rotation(sided_turn(side, RESTING_TURN + turn)))
    curl_fingers(pose, side, 0)


def idle(pose, phase):
    for side, sign in SIDES.items():
        breath = wave(phase, lag=0.05 * sign)
        hold_hand(pose, side, (0, 0.007 * breath, 0), (2 * wave(phase, lag=0.2), 0, 1.5 * breath))


def walk(pose, phase):
    for side, sign in SIDES.items():
        swing = wave(phase) * sign
        shift = (-0.012 * swing, 0.012 * wave(phase, 2) - 0.015, 0.06 * swing)
        hold_hand(pose, side, shift, (-5 * wave(phase, lag=0.1) * sign, 0, -8))


def fingers(grip, pose, _phase):
    for side in SIDES:
        curl_fingers(pose, side, grip)


@model("figures/arms")
def arms():
    figure = Figure(build_skeleton())
    figure.mesh("Skin", both_sides(make_skin(sculpt_hand())), SKIN)
    figure.mesh("Sleeves", both_sides(merge(make_sleeve(), map(make_nail, FINGERS))), CLOTH)
    for side in SIDES:
        figure.point(side + "Palm", side + "Hand", sided(side, PALM))
    figure.clip("Idle", 4, idle)
    figure.clip("Walk", 1, walk)
    finger_bones = [bone for bone in figure.bones if bone[-1].isdigit()]
    figure.clip("Open", 0.1, partial(fingers, 0), only=finger_bones)
    figure.clip("Closed", 0.1, partial(fingers, 1), only=finger_bones)
    return figure.finished()
