"""The dog: a floppy-eared puppy with a white muzzle, bib and socks."""

import numpy as np

from figures import colors, dog_clips
from figures.casting import both_sides, bound, cast, following, piping, shaded, toned
from figures.clay import Clay
from figures.face import Face, Layout
from figures.figure import SKIN, Figure
from figures.rig import SIDES, Skeleton, sided
from kit import maths, palette
from kit.mesh import merge
from kit.recipes import model
from kit.shapes import ball

SPINE = {
    "Hips": (0, 0.53, -0.27), "Spine": (0, 0.53, -0.06), "Chest": (0, 0.53, 0.16),
    "Neck": (0, 0.62, 0.27), "Head": (0, 0.8, 0.38), "Jaw": (0, 0.775, 0.5),
}
FRONT_LEG = {"UpperArm": (0.105, 0.5, 0.22), "LowerArm": (0.11, 0.28, 0.155), "Hand": (0.11, 0.06, 0.215)}
HIND_LEG = {"UpperLeg": (0.105, 0.5, -0.3), "LowerLeg": (0.12, 0.29, -0.22), "Foot": (0.12, 0.06, -0.33)}
TAIL = {"Tail1": (0, 0.6, -0.4), "Tail2": (0, 0.68, -0.51), "Tail3": (0, 0.79, -0.56)}
TAIL_TIP = (0, 0.89, -0.55)
EAR = (0.14, 1.0, 0.41)
NOSE = np.array([0, 0.86, 0.705])

FACE = Layout(
    eye=(0.078, 0.932), eye_size=0.036, brow_height=0.995, brow_thickness=0.008, iris=0.88, lids=("SadLid",),
)
COAT, PATCH, BIB = "#f0bb7c", "#b57642", palette.WHITE
FUR_SHADE = "#c09c94"


def build_skeleton():
    skeleton = Skeleton()
    skeleton.chain(None, SPINE)
    skeleton.chain("Hips", TAIL)
    skeleton.add("Tongue", "Jaw", (0, 0.775, 0.56))
    for side in SIDES:
        skeleton.chain("Chest", FRONT_LEG, side)
        skeleton.chain("Hips", HIND_LEG, side)
        skeleton.chain("Head", {"Ear": EAR}, side)
    return skeleton


def sculpt_head():
    head = Clay(blend=0.04, bone="Head")
    head.ball((0, 0.89, 0.43), (0.178, 0.165, 0.168))
    head.ball((0, 0.815, 0.46), (0.165, 0.09, 0.125))
    head.limb((0, 0.845, 0.55), (0, 0.842, 0.66), 0.06, 0.048, blend=0.03)
    for side in SIDES:
        head.ball(sided(side, (0.04, 0.812, 0.635)), (0.058, 0.05, 0.078), blend=0.012)
    return head


def add_leg(body, side, joints, radii):
    (upper, top), (lower, middle), (paw, ankle) = ((side + bone, sided(side, at)) for bone, at in joints.items())
    body.limb(top, middle, *radii[:2], upper, blend=0.04)
    body.limb(middle, ankle, *radii[1:], lower, blend=0.01)
    body.ball(ankle + (0, -0.016, 0.025), (0.064, 0.044, 0.078), paw, blend=0.02)


def sculpt_body():
    body = Clay(blend=0.035)
    body.ball((0, 0.52, -0.27), (0.145, 0.145, 0.16), "Hips")
    body.limb((0, 0.52, -0.15), (0, 0.515, 0.04), 0.146, 0.165, "Spine")
    body.ball((0, 0.51, 0.17), (0.162, 0.18, 0.19), "Chest")
    body.limb((0, 0.63, 0.28), (0, 0.79, 0.385), 0.13, 0.112, "Neck")
    for side in SIDES:
        add_leg(body, side, FRONT_LEG, (0.082, 0.062, 0.052))
        add_leg(body, side, HIND_LEG, (0.11, 0.068, 0.05))
    path, radii = [*TAIL.values(), TAIL_TIP], (0.036, 0.044, 0.04, 0.016)
    for index, bone in enumerate(TAIL):
        body.limb(*path[index : index + 2], *radii[index : index + 2], bone, blend=0.004 if index else 0.03)
    return body


def marked(mesh, color, centre, radii):
    """The mesh with an oval marking."""
    reach = np.linalg.norm((mesh.positions - centre) / radii, axis=1)
    return mesh.painted(color, maths.smoothstep(1.15, 0.85, reach))


def make_coat(body, head):
    coat = merge(cast(body, 2600, COAT, softness=0.014), cast(head, 1450, COAT))
    for color, centre, radii in (
        (PATCH, (0, 0.7, -0.12), (0.24, 0.17, 0.25)),
        (BIB, (0, 0.48, 0.36), (0.11, 0.24, 0.14)),
        (BIB, (0, 0.33, 0), (0.09, 0.09, 0.3)),
        (BIB, (0, 0, 0), (9, 0.15, 9)),
        (BIB, TAIL_TIP, 0.11),
        (BIB, (0, 0.79, 0.64), (0.15, 0.1, 0.16)),
        (BIB, (0, 0.92, 0.6), (0.032, 0.16, 0.14)),
    ):
        coat = marked(coat, color, centre, radii)
    return coat


def make_ears():
    ear = Clay(blend=0.04, bone="RightEar")
    ear.ball(np.add(EAR, (0.02, -0.005, 0)), (0.06, 0.034, 0.06), turn=(0, 0, -30))
    ear.ball(np.add(EAR, (0.078, -0.135, 0.01)), (0.032, 0.135, 0.088), turn=(0, -22, 8))
    return both_sides(cast(ear, 230, PATCH))


def make_mouth():
    jaw = ball((0.066, 0.036, 0.11), BIB, (0, 0.755, 0.57))
    gums = ball((0.052, 0.02, 0.098), colors.MOUTH, (0, 0.777, 0.573), sides=8)
    tongue = ball((0.036, 0.011, 0.075), colors.TONGUE, (0, 0.781, 0.65), (12, 0, 0), sides=10)
    return bound(jaw + gums, "Jaw") + bound(tongue, "Tongue")


def make_collar(body):
    strap = piping(body, (0, 0.685, 0.315), (0, 0.82, 0.57), 0.12, (0.012, 0.024), palette.RED, steps=14, sides=4)
    tag = ball((0.032, 0.032, 0.01), palette.YELLOW, (0, 0.575, 0.432), sides=8)
    return following(strap + tag, body)


@model("figures/dog")
def dog():
    skeleton, body, head = build_skeleton(), sculpt_body(), sculpt_head()
    face = Face(head, skeleton, FACE, PATCH)
    fur = shaded(make_coat(body, head) + make_ears(), [body, head], 0.08, FUR_SHADE)
    shine = ball((0.012, 0.005, 0.008), palette.GREY, NOSE + (-0.01, 0.022, 0.012), sides=6)
    nose = ball((0.04, 0.028, 0.028), palette.INK, NOSE) + shine
    eyes = [face.features, toned(merge(face.lids), COAT), toned(merge(face.irises.values()), colors.BROWN_EYES)]

    figure = Figure(skeleton)
    figure.mesh("Coat", [fur, eyes, bound(nose, "Head"), make_mouth(), make_collar(body)], SKIN)
    # The probes start here; on the root, no nod of the head can send them into the floor.
    figure.root.point("Nose", (0, 0.6, 0.6))
    dog_clips.add_to(figure, face)
    return figure.finished()
