"""The one body of the husbands and the guests, sculpted sitting on a seat above the origin."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from figures import anatomy, colors, hair
from figures.casting import both_sides, bound, cast, exposed, following, loop, piping, shaded, toned
from figures.clay import Clay
from figures.face import Face, Layout
from figures.figure import CLOTH, SKIN, Figure
from figures.rig import SIDES, sided
from kit import maths, palette
from kit.mesh import merge

SKULL = np.array([0, 1.8, 0])
SKULL_RADII = np.array([0.215, 0.228, 0.218])
CHEEK = (0.125, 1.69, 0.165)
NOSE = np.array([0, 1.725, 0.228])
MOUTH = np.array([0, 1.635, 0.195])
COLLAR = np.array([0, 1.48, -0.03])
SPINE = [(0, height, -0.04) for height in (0.8, 0.98, 1.2, 1.47, 1.58)]
SHOULDER = np.array([0.235, 1.37, -0.045])
ELBOW = np.array([0.46, 1.1, -0.01])
WRIST = np.array([0.47, 1.07, 0.34])
HAND_LENGTH = 0.215
HIP = np.array([0.125, 0.78, 0])
KNEE = np.array([0.175, 0.755, 0.5])
ANKLE = np.array([0.175, 0.12, 0.55])
TOES = np.array([0.195, 0.05, 0.72])
SHADE_REACH = 0.09

FACE = Layout(
    eye=(0.085, 1.795), eye_size=0.038, brow_height=1.868, brow_thickness=0.0105,
    mouth_height=1.637, mouth_size=0.06, iris=0.76, lids=("CrossLid", "HeavyLid"),
)


@dataclass(frozen=True)
class Look:
    """What sets one adult apart. `dress(adult)` adds whatever he wears besides a plain top, trousers and shoes."""

    skin: str
    eyes: str
    hair: str
    hair_style: Callable
    top: str
    cuffs: str
    trousers: str
    shoes: str
    dress: Callable
    paunch: float = 0.0  # metres


class Adult:
    """The clay, skeleton and face of one man, and the meshes that his outfit adds."""

    def __init__(self, look):
        self.look = look
        self.skeleton = build_skeleton()
        self.head = sculpt_head()
        self.trunk = sculpt_trunk(look.paunch)
        self.top = add_sleeves(sculpt_trunk(look.paunch))
        self.face = Face(self.head, self.skeleton, FACE, look.hair)
        self.extras = []
        look.dress(self)

    def wear(self, *meshes):
        """Adds things that move with his trunk."""
        self.extras.append(following(merge(meshes), self.trunk, softness=0.03))

    def wear_on_head(self, *meshes):
        """Adds things that move with his head."""
        self.extras.append(bound(merge(meshes), "Head"))

    def figure(self, origin=(0, 0, 0)):
        """His meshes, still without clips."""
        figure = Figure(self.skeleton, origin)
        irises = toned(merge(self.face.irises.values()), self.look.eyes)
        figure.mesh("Skin", [toned(self._skin(), self.look.skin), irises, self.face.features], SKIN)
        figure.mesh("Clothes", [self._clothes(), self._hair(), self.extras], CLOTH)
        return figure

    def _skin(self):
        hand = Clay(blend=0.02).limb(maths.mix(WRIST, ELBOW, 0.2), WRIST, 0.05, 0.04, "RightLowerArm")
        anatomy.sculpt_hand(hand, WRIST, HAND_LENGTH, plumpness=1.35)
        hands = both_sides(shaded(cast(hand, 580, softness=0.008), [hand], 0.04, colors.SKIN_SHADE))
        head = anatomy.flushed(exposed(cast(self.head, 1300), self.trunk), CHEEK, NOSE, 0.08, 0.45)
        return merge(shaded(head, [self.head, self.trunk], 0.06, colors.SKIN_SHADE), hands, self.face.lids)

    def _hair(self):
        dresser = hair.Hairdresser(SKULL, SKULL_RADII)
        self.look.hair_style(dresser)
        return toned(dresser.finished(self.head, 1200), self.look.hair)

    def _clothes(self):
        look, trousers = self.look, sculpt_trousers()
        cuff_at = maths.mix(WRIST, ELBOW, 0.12)
        cuff = piping(self.top, cuff_at, WRIST - ELBOW, 0.07, (0.014, 0.028), look.cuffs, steps=10)
        clothes = merge(
            cast(self.top, 1150, look.top, softness=0.025),
            exposed(cast(trousers, 620, look.trousers), self.trunk),
            both_sides(bound(cuff, "RightLowerArm") + make_shoe(look.shoes)),
        )
        return shaded(clothes, [self.top, trousers, self.head], SHADE_REACH, colors.CLOTH_SHADE)


def build_skeleton():
    return anatomy.build_skeleton(SPINE, (SHOULDER, ELBOW, WRIST), (HIP, KNEE, ANKLE, TOES), HAND_LENGTH)


def sculpt_head():
    head = Clay(blend=0.05, bone="Head")
    head.ball(SKULL, SKULL_RADII)
    head.ball((0, 1.665, 0.04), (0.168, 0.135, 0.158))
    head.ball(NOSE, (0.038, 0.03, 0.036), blend=0.014)
    head.limb(NOSE, (0, 1.785, 0.2), 0.024, 0.014, blend=0.014)
    head.limb((0, 1.44, -0.04), (0, 1.54, -0.03), 0.085, 0.082, "Neck", blend=0.02)
    anatomy.sculpt_ears(head, (0.216, 1.75, -0.005), 0.054)
    return head


def sculpt_trunk(paunch):
    trunk = Clay(blend=0.07)
    trunk.ball((0, 0.9, -0.02), (0.245 + paunch / 3, 0.12, 0.185), "Hips")
    trunk.ball((0, 1.04, paunch / 2 - 0.025), (0.225 + paunch / 2, 0.18, 0.172 + paunch * 0.7), "Spine")
    trunk.ball((0, 1.28, -0.035), (0.24, 0.2, 0.172), "Chest")
    trunk.limb(sided("Left", SHOULDER) * (0.6, 1, 1), SHOULDER * (0.6, 1, 1), 0.1, 0.1, "Chest")
    return trunk


def add_sleeves(top):
    for side in SIDES:
        shoulder, elbow = sided(side, SHOULDER), sided(side, ELBOW)
        end = sided(side, maths.mix(WRIST, ELBOW, 0.22))
        top.limb(shoulder, elbow, 0.092, 0.078, side + "UpperArm", blend=0.03)
        top.limb(elbow, end, 0.078, 0.062, side + "LowerArm", blend=0.01)
    return top


def sculpt_trousers():
    trousers = Clay(blend=0.02).ball((0, 0.78, -0.03), (0.25, 0.135, 0.19), "Hips")
    for side in SIDES:
        hip, knee, ankle = (sided(side, joint) for joint in (HIP, KNEE, ANKLE))
        trousers.limb(hip, knee, 0.13, 0.103, side + "UpperLeg")
        trousers.limb(knee, ankle + (0, 0.06, 0), 0.1, 0.08, side + "LowerLeg", blend=0.01)
    return trousers


def make_shoe(color):
    shoe = Clay(blend=0.04, bone="RightFoot")
    shoe.limb(ANKLE * (1, 0.55, 0.98), TOES, 0.082, 0.078).ball(ANKLE + (0, -0.01, 0.03), (0.07, 0.06, 0.09))
    shoe.trim((0, 0.012, 0), (0, -1, 0), blend=0.01)
    mesh = cast(shoe, 150, color)
    outline = maths.arc((0.1, 0.19), 0, 360, 12)[:-1] + (0.185, 0.63)
    rim = shoe.settle(np.insert(outline, 1, 0.03, axis=1)) * (1, 0, 1) + (0, 0.018, 0)
    return mesh + bound(loop(rim, (0, 1, 0), (0.012, 0.018), palette.WHITE, sides=4), "RightFoot")
