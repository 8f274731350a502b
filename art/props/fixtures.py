"""Parts of the house that move or play."""

import numpy as np

from kit import blender, maths
from kit import palette as c
from kit.mesh import merge
from kit.node import GLOSSY, MATTE, UNLIT, Node
from kit.recipes import model
from kit.shapes import ball, bead, box, card_outline, cylinder, flat, lathe, limb, slab, tube
from kit.things import AXIS_FORWARD, FACE_UP, around, banded, dot, thing

DOOR_WIDTH, DOOR_HEIGHT, DOOR_DEPTH = 1.8, 3.0, 0.09
HANDLE = np.array([DOOR_WIDTH - 0.17, 1.42, DOOR_DEPTH / 2])
SIGN = np.array([DOOR_WIDTH / 2, 2.2, DOOR_DEPTH / 2 + 0.052])
_SHADE, _SHADE_REACH = "#b9a3b8", 0.12  # in the creases round the panels
# Width, height and the middle of each panel on a face, and how far out from its outline its moulding meets the face.
_PANELS = ((1.2, 1.3, DOOR_WIDTH / 2, 2.1), (0.54, 0.95, DOOR_WIDTH / 2 - 0.33, 0.75),
           (0.54, 0.95, DOOR_WIDTH / 2 + 0.33, 0.75))
_MOULDING_FOOT = 0.024


def padlock():
    shackle = [(0.085, 0.05), *maths.arc(0.085, 0, 180, 6, (0, 0.17)), (-0.085, 0.05)]
    keyhole = dot(0.028, c.COCOA, (0, 0.015, 0.047)) + flat([(-0.022, -0.06), (0.022, -0.06), (0, 0.03)], c.COCOA,
                                                            (0, 0, 0.047))
    return merge(box((0.29, 0.24, 0.09), c.GOLD, radius=0.04, detail=0), keyhole,
                 tube([(x, y, 0) for x, y in shackle], 0.025, c.GREY, sides=6))


def _panel(width, height, x, y):
    """A raised field with soft edges inside a round moulding, on the face at z = 0."""
    field = slab(card_outline(width - 0.07, height - 0.07, 0.06, 2), 0.05, c.SEAFOAM, (x, y, 0), bevel=0.018)
    return field + bead(card_outline(width, height, 0.08, 2), 0.026, c.SAND, (x, y, 0.01), sides=4)


def _creases():
    """Where the leaf is divided, along x and along y: at the foot of each moulding, where the shade is deepest, and as
    far out as it reaches, so that it fades across the face and stays in the creases. Where the shade reaches under the
    next panel, that panel's own crease bounds it."""
    cuts = ([], [])
    for panel in _PANELS:
        middle = np.array(panel[2:])
        for axis in (0, 1):
            for side in (-1, 1):
                foot = panel[axis] / 2 + _MOULDING_FOOT
                cuts[axis].append(middle[axis] + side * foot)
                reach = middle.copy()
                reach[axis] += side * (foot + _SHADE_REACH)
                if not any(_covers(other, reach) for other in _PANELS):
                    cuts[axis].append(reach[axis])
    return cuts


def _covers(panel, point):
    width, height, x, y = panel
    return abs(point[0] - x) < width / 2 and abs(point[1] - y) < height / 2


def _handle():
    """A lever on a long back plate, standing well off the face at z = 0."""
    plate = slab(card_outline(0.11, 0.34, 0.05, 2), 0.024, c.GOLD, (0, -0.06, 0.012), bevel=0.008)
    rose = cylinder(0.045, 0.05, c.GOLD, (0, 0, 0.02), (90, 0, 0), sides=10)
    lever = tube(maths.rounded([(0, 0, 0.05), (0, 0, 0.12), (-0.22, 0, 0.11)], 1), 0.028, c.GOLD, sides=6)
    keyhole = dot(0.016, c.COCOA, (0, -0.17, 0.025), steps=6)
    return merge(plate, rose, lever, ball(0.036, c.GOLD, (-0.22, 0, 0.11), sides=8), keyhole)


@model("props/door")
def door():
    """Hinged at the origin, with the leaf along +x and the same face on both sides."""
    middle, face = DOOR_WIDTH / 2, DOOR_DEPTH / 2
    across, up = _creases()
    leaf = box((DOOR_WIDTH - 0.02, DOOR_HEIGHT - 0.02, DOOR_DEPTH), c.WHITE, (middle, DOOR_HEIGHT / 2, 0), radius=0.03,
               detail=0, cuts=(np.subtract(across, middle), np.subtract(up, DOOR_HEIGHT / 2), ()))
    side = merge(
        *(_panel(*panel) for panel in _PANELS),
        slab(card_outline(0.7, 0.7, 0.16), 0.03, c.WOOD, SIGN - (0, 0, face + 0.02)),
        flat(card_outline(0.61, 0.61, 0.12), c.WHITE, SIGN - (0, 0, face + 0.002)),
    ).placed((0, 0, face))
    # The handles stand well off the leaf, and in the bake they would cast a smudge of shade across it.
    handles = _handle().placed(HANDLE).paired(2)
    body = merge(blender.occluded(leaf + side.paired(2), _SHADE_REACH, _SHADE), handles)
    locks = padlock().placed((0, 0, face + 0.09)).paired(2)
    root = Node("Door").add(Node("Mesh", body, MATTE),
                            Node("Padlock", locks, GLOSSY, at=(HANDLE[0] - 0.12, HANDLE[1] - 0.22, 0)))
    behind = (1, 1, -1)
    root.point("HandleFront", HANDLE + (-0.1, 0, 0.1)).point("HandleBack", (HANDLE + (-0.1, 0, 0.1)) * behind)
    return root.point("SignFront", SIGN + (0, 0, 0.004), (0, 180, 0)).point("SignBack", (SIGN + (0, 0, 0.004)) * behind)


@model("props/ceiling-fan")
def ceiling_fan():
    """Hangs from the origin."""
    hub = banded([
        (c.BUTTER, [(0, -0.72), (0.1, -0.7), (0.17, -0.63), (0.18, -0.56)]),
        (c.GOLD, [(0.2, -0.55), (0.2, -0.52)]),
        (c.WHITE, [(0.24, -0.48), (0.24, -0.38), (0.16, -0.31), (0.035, -0.29), (0.035, -0.12), (0.14, -0.08),
                   (0.17, 0)]),
    ])
    outline = maths.rounded([(-0.07, 0.36), (0.07, 0.36), (0.18, 1.05), (0.1, 1.2), (-0.1, 1.2), (-0.18, 1.05)], 1,
                            True)
    blade = slab(outline, 0.025, c.WOOD, turn=FACE_UP).placed(turn=(0, 0, 10))
    arm = limb((0, -0.015, -0.2), (0, -0.015, -0.46), 0.028, c.GOLD, sides=6)
    return thing("CeilingFan", hub).add(Node("Blades", around(blade + arm, 5), MATTE, at=(0, -0.43, 0)))


@model("props/boom-box")
def boom_box():
    front = 0.13
    speaker = banded([(c.WHITE, [(0.145, 0), (0.14, 0.022), (0.12, 0.022)]), (c.SLATE, [(0.05, 0.004)]),
                      (c.YELLOW, [(0.035, 0.025), (0, 0.033)])], (0.27, 0.19, front), AXIS_FORWARD, 14)
    deck = [slab(card_outline(0.2, 0.15, 0.025, 2), 0.02, c.WHITE, (0, 0.17, front), bevel=0.005),
            flat(card_outline(0.15, 0.07, 0.03, 2), c.NAVY, (0, 0.18, front + 0.011)),
            dot(0.018, c.WHITE, (0.038, 0.18, front + 0.013)).paired(),
            flat(card_outline(0.5, 0.05, 0.022, 2), c.BUTTER, (0, 0.375, front + 0.002)),
            flat(card_outline(0.014, 0.05, 0.004, 1), c.RED, (0.08, 0.375, front + 0.004))]
    keys = [box((0.07, 0.04, 0.07), color, (0.085 * index - 0.1275, 0.465, 0.05), detail=0, radius=0.012)
            for index, color in enumerate((c.CORAL, c.YELLOW, c.MINT, c.BLUE))]
    bow = maths.rounded([(-0.33, 0.44, 0), (-0.33, 0.6, 0), (-0.2, 0.6, 0), (0.2, 0.6, 0), (0.33, 0.6, 0),
                         (0.33, 0.44, 0)], 1)
    aerial = [limb((0.37, 0.44, -0.07), (0.52, 0.82, -0.07), 0.008, c.STEEL, sides=4),
              ball(0.022, c.CORAL, (0.52, 0.82, -0.07), sides=6)]
    body = box((0.9, 0.46, 2 * front), c.PLUM, (0, 0.23, 0), radius=0.055)
    root = thing("BoomBox", body, speaker.paired(), deck, keys, tube(bow, 0.022, c.WHITE, sides=6), aerial)
    return root.point("Notes", (0, 0.6, 0.1))


def tongue(x, height, foot_color, tip_color):
    """One flame, which curls away from the middle."""
    profile = [(0, 0), (0.17, 0.04), (0.26, 0.2), (0.23, 0.38), (0.13, 0.6), (0.05, 0.82), (0, 1)]
    flame = lathe(profile, foot_color, sides=8)
    rise = flame.positions[:, 1]
    curl = np.outer(0.07 * np.sin(rise * 6 + x * 9) * rise + x * 0.4 * rise ** 2, (1, 0, 0))
    return flame.painted(tip_color, rise).warped(lambda points: points + curl).placed(
        (x, 0, 0), scale=(height, height, height * 0.5))


@model("props/flames")
def flames():
    """Three rows, so that each can flicker by itself."""
    rows = [("Back", -0.1, "#ff8a3c", "#f2503f", [(-0.3, 0.68), (0, 1.0), (0.3, 0.75)]),
            ("Middle", 0.04, "#ffc247", "#ff8a3c", [(-0.36, 0.4), (-0.13, 0.68), (0.15, 0.6), (0.37, 0.42)]),
            ("Front", 0.16, "#fff6c4", "#ffd24f", [(-0.2, 0.3), (0, 0.44), (0.21, 0.28)])]
    return Node("Flames").add(*[
        Node(name, merge([tongue(x, height, foot, tip) for x, height in tongues]), UNLIT, at=(0, 0, depth))
        for name, depth, foot, tip, tongues in rows])
