"""The mother's hand in the poses that the controls and markers show."""

from kit.palette import LILAC, SKIN

from ..drawing import darker, flat, layers, solid
from ..shapes import blob, box, tube

FINGER = 11.5  # units thick
CREASE = darker(SKIN, 0.32)


def hand(fingers, creases=""):
    palm = blob("M31 50H73V64Q72 78 64 84H40Q31 76 31 64", 4)
    return layers(
        solid(SKIN, palm, *(tube(finger, FINGER) for finger in fingers)),
        flat(CREASE, tube(creases, 1.7)),
        solid(LILAC, box(33, 82, 38, 13, 5)),
    )


def open_hand():
    return hand(("M36 52L29 18", "M48 50L47 10", "M60 50L65 14", "M70 56L81 30", "M36 74Q22 66 14 52"),
                "M43 62Q50 66 49 74")


def closed_hand():
    return hand(("M35 52V36", "M47 50V32", "M59 50V34", "M70 54V40", "M36 74Q22 66 23 54"),
                "M41 35V48M53 34V47M64.7 38V49M29 52V60")


def pointing_hand():
    """The fingertip is at (36, 3)."""
    return hand(("M36 52V9", "M48 50V41", "M59.5 52V44", "M70 56V49", "M36 74Q24 68 17 56"),
                "M42 41V52M54 43V53M65 47V55")
