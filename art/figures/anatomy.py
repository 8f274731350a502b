"""What the baby and the adults have in common: hands, ears, cheeks and the way they move."""

import numpy as np
from scipy.spatial.transform import Rotation

from figures import colors
from figures.casting import tinged
from figures.rig import SIDES, Skeleton, sided, sided_turn
from kit import maths

# Knuckle and fingertip of a right hand, palm down, in hand lengths from the wrist.
FINGERS = (
    ((-0.17, 0, 0.52), (-0.25, -0.05, 0.9)),
    ((-0.04, 0.01, 0.55), (-0.05, -0.04, 0.97)),
    ((0.08, 0.01, 0.53), (0.14, -0.04, 0.92)),
    ((0.18, 0, 0.47), (0.31, -0.05, 0.78)),
)
THUMB = ((-0.14, -0.04, 0.2), (-0.42, -0.1, 0.48))
KNUCKLES = np.array([0, -0.02, 0.52])
PALM = np.array([0, -0.11, 0.4])
FIST_DEGREES = 105
ELBOW_BEND = (0.8, -0.8, -0.3)  # the way a right elbow points


def build_skeleton(spine, arm, leg, hand_length):
    """A person's bones, from the joints of the spine and the right limbs. The four fingers share a bone."""
    skeleton = Skeleton()
    skeleton.chain(None, dict(zip(("Hips", "Spine", "Chest", "Neck", "Head"), spine)))
    knuckles = arm[-1] + KNUCKLES * hand_length
    for side in SIDES:
        skeleton.chain("Chest", dict(zip(("UpperArm", "LowerArm", "Hand", "Fingers"), (*arm, knuckles))), side)
        skeleton.chain("Hips", dict(zip(("UpperLeg", "LowerLeg", "Foot", "Toes"), leg)), side)
    return skeleton


def sculpt_hand(clay, wrist, length, plumpness):
    """Adds a right hand that points along +z with its palm down."""
    finger = 0.068 * length * plumpness
    palm = np.array([0.25, 0.11 * plumpness, 0.3]) * length
    clay.ball(wrist + np.array([0, 0, 0.3]) * length, palm, "RightHand", blend=0.12 * length)
    for knuckle, tip in wrist + np.array(FINGERS) * length:
        clay.limb(knuckle, tip, finger * 1.08, finger * 0.92, "RightFingers", blend=0.03 * length)
    root, tip = wrist + np.array(THUMB) * length
    clay.limb(root, tip, finger * 1.5, finger * 1.05, "RightHand", blend=0.06 * length)


def sculpt_ears(head, centre, size):
    """Adds both ears, given the right one's centre and half height."""
    for side in SIDES:
        turn = sided_turn(side, (0, 35, -8))
        head.ball(sided(side, centre), np.array([0.75, 1, 0.42]) * size, blend=0.3 * size, turn=turn)
        hollow = sided(side, centre + np.array([0.4, 0, 0.3]) * size)
        head.ball(hollow, np.array([0.36, 0.55, 0.3]) * size, blend=0.25 * size, turn=turn, carves=True)


def flushed(head, cheek, nose, radius, strength):
    """A cast head with its cheeks and the tip of its nose reddened."""
    for side in SIDES:
        head = tinged(head, sided(side, cheek), radius, colors.CHEEK, strength)
    return tinged(head, nose, radius / 2, colors.CHEEK, strength / 2)


def place_hand(pose, side, wrist, turn=(0, 0, 0), fist=0.0, elbow=ELBOW_BEND):
    """Puts a hand somewhere in the model. Position and angles are given as for the right hand."""
    pose.reach(side + "Hand", sided(side, wrist), sided(side, elbow))
    pose.orient(side + "Hand", maths.rotation(sided_turn(side, turn)))
    # The forearm takes half of the roll, or the wrist would wring itself thin.
    forearm = pose.skeleton.offset(side + "Hand")
    hand = pose.placement(side + "Hand")[1]
    roll = pose.rotations[side + "Hand"].as_rotvec() @ forearm / (forearm @ forearm)
    pose.rotations[side + "LowerArm"] *= Rotation.from_rotvec(forearm * roll / 2)
    pose.orient(side + "Hand", hand)
    pose.rotations[side + "Fingers"] = maths.rotation((fist * FIST_DEGREES, 0, 0))
