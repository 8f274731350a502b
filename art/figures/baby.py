"""The baby: a doll in a bodysuit, sculpted sitting, with the parts that the shop changes as meshes of their own."""

import numpy as np

from figures import anatomy, baby_clips, colors, hair
from figures.casting import both_sides, cast, exposed, following, piping, shaded, tinged
from figures.clay import Clay
from figures.decal import Canvas
from figures.face import Face, Layout
from figures.figure import CLOTH, Figure
from figures.rig import SIDES, sided
from kit import maths, palette
from kit.mesh import merge
from kit.node import Material
from kit.recipes import model
from kit.shapes import ball, star

SKULL = np.array([0, 0.645, 0])
SKULL_RADII = np.array([0.207, 0.2, 0.198])
CHEEK = (0.108, 0.555, 0.155)
NOSE = (0, 0.578, 0.196)
MOUTH = np.array([0, 0.525, 0.185])
SPINE = [(0, height, 0) for height in (0.11, 0.2, 0.3, 0.42, 0.47)]
SHOULDER = np.array([0.125, 0.36, 0])
ELBOW = np.array([0.235, 0.285, 0.015])
WRIST = np.array([0.265, 0.265, 0.135])
HAND_LENGTH = 0.108
HIP = np.array([0.085, 0.09, 0.03])
KNEE = np.array([0.16, 0.095, 0.2])
ANKLE = np.array([0.175, 0.058, 0.335])
TOES = np.array([0.19, 0.13, 0.37])
TOY_PLACE = (0, 0.26, 0.27)
BOTTLE_TURN = (-98, 0, 0)  # turns an upright bottle's teat into the mouth, with its foot a little raised
BOTTLE_REACH = 0.36  # from the bottle's foot to where the lips close round the teat

FACE = Layout(
    eye=(0.083, 0.632), eye_size=0.043, brow_height=0.708, brow_thickness=0.0052,
    mouth_height=0.527, mouth_size=0.043, teeth=0.3, lids=("SadLid",), tears=True,
)
HAIR_STYLES = (hair.kiss_curl, hair.pigtails, hair.curls, hair.crest, hair.bob, hair.topknot)
SUIT_COLOR = "#8fc7f2"
SLEEVE, TROUSER_LEG = 0.6, 0.62  # the share of the upper arm and of the thigh that the suit covers
NAPPY_WAIST = 0.2
NAPPY_PADDING = 0.012
CLOTH_SOFTNESS = 0.02
SHADE_REACH = 0.045

SKIN = Material("BabySkin", "skin", gloss=0.15, color=colors.FAIR_SKIN)
EYES = Material("BabyEyes", "skin", color=colors.BLUE_EYES)
HAIR = Material("BabyHair", gloss=0.2, color=colors.CHESTNUT_HAIR)
FEATURES = Material("Features", "skin")


def build_skeleton():
    return anatomy.build_skeleton(SPINE, (SHOULDER, ELBOW, WRIST), (HIP, KNEE, ANKLE, TOES), HAND_LENGTH)


def sculpt_head():
    head = Clay(blend=0.04, bone="Head")
    head.ball(SKULL, SKULL_RADII)
    head.ball((0, 0.555, 0.035), (0.168, 0.108, 0.145))
    for side in SIDES:
        head.ball(sided(side, (0.096, 0.545, 0.092)), (0.078, 0.068, 0.074), blend=0.025)
    head.ball(NOSE, (0.024, 0.017, 0.02), blend=0.014)
    head.limb((0, 0.39, -0.005), (0, 0.42, -0.005), 0.075, 0.075, "Neck", blend=0.02)
    anatomy.sculpt_ears(head, (0.208, 0.595, -0.005), 0.045)
    return head


def sculpt_arm():
    arm = Clay(blend=0.01)
    arm.limb(maths.mix(SHOULDER, ELBOW, 0.3), ELBOW, 0.054, 0.053, "RightUpperArm")
    arm.limb(ELBOW, WRIST - (0, 0, 0.018), 0.053, 0.039, "RightLowerArm")
    anatomy.sculpt_hand(arm, WRIST, HAND_LENGTH, plumpness=1.6)
    return arm


def sculpt_leg():
    leg = Clay(blend=0.012)
    leg.limb(maths.mix(HIP, KNEE, 0.35), KNEE, 0.076, 0.068, "RightUpperLeg")
    leg.limb(KNEE, ANKLE - (0, 0, 0.012), 0.066, 0.046, "RightLowerLeg")
    leg.limb(ANKLE + (0, -0.008, 0.018), TOES - (0, 0.018, 0), 0.042, 0.036, "RightFoot", blend=0.02)
    leg.ball(TOES - (0, 0.012, 0), (0.047, 0.036, 0.028), "RightFoot")
    for index in range(5):
        toe = TOES + (0.021 * index - 0.034, 0.03 - 0.002 * index**2, 0.006)
        leg.ball(toe, 0.0195 - 0.0016 * index, "RightToes", blend=0.003)
    return leg


def sculpt_trunk():
    trunk = Clay(blend=0.04)
    trunk.ball((0, 0.105, -0.005), (0.165, 0.1, 0.14), "Hips")
    trunk.ball((0, 0.215, 0.008), (0.155, 0.13, 0.14), "Spine")
    trunk.ball((0, 0.345, -0.005), (0.134, 0.108, 0.116), "Chest")
    return trunk


def add_cut_off(garment, start, end, radius, share, bone):
    """Adds a short sleeve or trouser leg on both sides, which covers a share of the limb."""
    for side in SIDES:
        root, hem = sided(side, start), sided(side, maths.mix(start, end, share))
        stump = Clay(blend=0.02).limb(root, hem, radius, radius * 0.96).trim(hem, hem - root)
        garment.coat(stump, 0, side + bone, blend=0.025)


def make_hem(garment, start, end, radius, share):
    hem = maths.mix(start, end, share - 0.03)
    rod = Clay(blend=0.01).limb(start, end, radius, radius)
    cord = piping(rod, hem, end - start, radius, 0.012, palette.SNOW, steps=14, sides=4)
    return both_sides(following(cord, garment))


def make_trims(suit):
    collar = piping(suit, (0, 0.44, 0.004), (0, 1, 0.2), 0.092, 0.016, palette.SNOW, steps=14, sides=4)
    badge = star(0.046, palette.YELLOW, Canvas(suit).place([(0, 0.305)])[0], (-12, 0, 0))
    return merge(
        following(collar + badge, suit),
        make_hem(suit, SHOULDER, ELBOW, 0.059, SLEEVE),
        make_hem(suit, HIP, KNEE, 0.08, TROUSER_LEG),
    )


def make_nappy(suit, cloth):
    """The seat of the suit's own mesh, padded: bending exactly alike, the suit never shows through."""
    padded = Clay(blend=0.01).coat(sculpt_trunk(), NAPPY_PADDING)
    seat = cloth.selected((cloth.positions[cloth.triangles, 1] < NAPPY_WAIST).any(axis=1)).painted(palette.SNOW)
    seat = seat.warped(lambda points: np.minimum(points, (np.inf, NAPPY_WAIST, np.inf)))
    seat = seat.warped(lambda points: suit.settle(points, NAPPY_PADDING))
    band = piping(padded, (0, NAPPY_WAIST, 0), (0, 1, 0), 0.17, (0.011, 0.016), palette.MINT, steps=18, sides=4)
    tab = ball((0.03, 0.02, 0.014), palette.YELLOW, padded.settle([(0.1, NAPPY_WAIST, 0.13)])[0], (0, 36, 0), 8)
    return seat + following(band + tab.paired(), sculpt_trunk(), CLOTH_SOFTNESS)


@model("figures/baby")
def baby():
    skeleton, head, arm, leg, suit = build_skeleton(), sculpt_head(), sculpt_arm(), sculpt_leg(), sculpt_trunk()
    add_cut_off(suit, SHOULDER, ELBOW, 0.066, SLEEVE, "UpperArm")
    add_cut_off(suit, HIP, KNEE, 0.084, TROUSER_LEG, "UpperLeg")
    cloth = cast(suit, 1100, SUIT_COLOR, CLOTH_SOFTNESS)
    face = Face(head, skeleton, FACE, colors.CHESTNUT_HAIR)
    limbs = exposed(cast(arm, 700, softness=0.005) + cast(leg, 680, softness=0.007), suit)
    for tip in (WRIST + (0, 0, HAND_LENGTH), TOES + (0, 0.03, 0.02), KNEE + (0, 0.06, 0.02)):
        limbs = tinged(limbs, tip, 0.07, colors.CHEEK, 0.45)
    skin = anatomy.flushed(exposed(cast(head, 1750), suit), CHEEK, NOSE, 0.07, 0.75)

    figure = Figure(skeleton)
    figure.mesh("Body", both_sides(shaded(limbs, [arm, leg, suit], 0.04, colors.SKIN_SHADE)), SKIN)
    figure.mesh("Face", [shaded(skin, [head, suit], 0.05, colors.SKIN_SHADE), face.lids], SKIN)
    figure.mesh("Features", face.features, FEATURES)
    for side, iris in face.irises.items():
        figure.mesh("Eye" + side, iris, EYES)
    figure.mesh("Suit", shaded(cloth, [suit, head], SHADE_REACH, colors.CLOTH_SHADE) + make_trims(suit), CLOTH)
    figure.mesh("Nappy", shaded(make_nappy(suit, cloth), [suit], SHADE_REACH, colors.CLOTH_SHADE), CLOTH)
    for number, style in enumerate(HAIR_STYLES):
        dresser = hair.Hairdresser(SKULL, SKULL_RADII)
        style(dresser)
        figure.mesh(f"Hair{number}", dresser.finished(head, 1250), HAIR, active=number == 0)
    figure.point("Mouth", "Head", MOUTH)
    figure.point("BottlePlace", "Head", MOUTH - maths.rotation(BOTTLE_TURN).apply((0, BOTTLE_REACH, 0)), BOTTLE_TURN)
    figure.point("ToyPlace", "Chest", TOY_PLACE)
    baby_clips.add_to(figure, face)
    return figure.finished()
