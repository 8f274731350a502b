"""What the shop shows its looks on."""

from kit import palette as c
from kit.recipes import model
from kit.shapes import flat
from kit.things import FACE_UP, around, banded, dot, thing, wavy_outline

STAGE_HEIGHT = 0.13


@model("props/shop-stage")
def shop_stage():
    """A low round stage with a soft rim, on whose middle the shop's baby sits."""
    side = banded([
        (c.PINK, [(0.47, 0), (0.48, 0.02), (0.48, 0.09)]),
        (c.WHITE, [(0.475, 0.11), (0.45, 0.125), (0.42, STAGE_HEIGHT)]),
        (c.BLUSH, [(0.4, STAGE_HEIGHT), (0, STAGE_HEIGHT)]),
    ], sides=48)
    scallops = flat(wavy_outline(0.36, 12, 0.06, 96), c.WHITE, (0, STAGE_HEIGHT + 0.002, 0), FACE_UP)
    middle = flat(wavy_outline(0.3, 12, 0.06, 96), c.PINK, (0, STAGE_HEIGHT + 0.004, 0), FACE_UP)
    dots = around(dot(0.018, c.WHITE, (0, 0.055, 0.482)), 20)
    return thing("ShopStage", side, scallops, middle, dots)
