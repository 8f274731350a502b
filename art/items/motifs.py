"""Pictures and figurines that items share with props and rooms."""

from kit import blender, maths
from kit import palette as c
from kit.mesh import merge
from kit.shapes import ball, card_outline, flat, limb
from kit.things import dot

RUBBER = "#f5bd7f"


def bottle_picture(color):
    """A feeding bottle, 0.15 high about its middle, for labels and signs."""
    return merge(
        flat(card_outline(0.056, 0.095, 0.012, 2), color, (0, -0.028, 0)),
        flat(card_outline(0.06, 0.02, 0.006, 1), c.CORAL, (0, 0.028, 0.001)),
        flat([(-0.02, 0.038), (0.02, 0.038), (0.008, 0.056), (0.008, 0.074), (-0.008, 0.074), (-0.008, 0.056)], RUBBER),
    )


def paw_print(size, color):
    toes = [dot((size * 0.17, size * 0.22), color, (x, y, 0)) for x, y in maths.arc(size * 0.62, 25, 155, 3)]
    return merge(dot((size * 0.42, size * 0.34), color, (0, -size * 0.1, 0), steps=10), toes)


def teddy_shape(fur, bow_color):
    """A sitting bear, 0.36 high."""
    side = merge(ball((0.036, 0.036, 0.02), fur, (0.075, 0.325, 0)),
                 limb((0.07, 0.16, 0), (0.12, 0.095, 0.05), 0.03, fur, 0.033),
                 limb((0.05, 0.04, 0.02), (0.09, 0.04, 0.12), 0.04, fur))
    torso = [ball((0.09, 0.105, 0.08), fur, (0, 0.103, 0)), ball((0.097, 0.082, 0.083), fur, (0, 0.255, 0.01))]
    details = merge(
        ball(0.01, c.INK, (0.038, 0.277, 0.081), sides=6),
        dot(0.019, c.SAND, (0.078, 0.33, 0.02)),
        ball((0.027, 0.028, 0.01), c.SAND, (0.103, 0.042, 0.152), (0, 22, 0), 6),
        ball((0.027, 0.018, 0.012), bow_color, (0.026, 0.183, 0.068), sides=6),
    )
    return merge(
        blender.fused([torso, side.paired()], 0.006, 6, 720), details.paired(),
        ball((0.04, 0.03, 0.027), c.SAND, (0, 0.24, 0.08), sides=9),
        ball((0.014, 0.01, 0.009), c.COCOA, (0, 0.25, 0.105), sides=6),
        ball((0.055, 0.062, 0.03), c.SAND, (0, 0.1, 0.056), sides=10),
    )


def duck_shape():
    """A bath duck, 0.3 high."""
    yellow = "#ffd84f"
    body = blender.fused([ball((0.125, 0.09, 0.15), yellow, (0, 0.088, 0)), ball(0.085, yellow, (0, 0.22, 0.06)),
                          limb((0, 0.1, -0.08), (0, 0.175, -0.17), 0.06, yellow, 0.018)], 0.008, 6, 400)
    side = merge(ball((0.025, 0.045, 0.08), c.GOLD, (0.112, 0.105, -0.015), (15, 0, 0), 8),
                 ball(0.013, c.INK, (0.043, 0.245, 0.124), sides=6))
    return merge(body, side.paired(), ball((0.048, 0.018, 0.045), "#ff8f4d", (0, 0.203, 0.148), (-8, 0, 0), 8))
