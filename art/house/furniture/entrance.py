"""The hall's furniture."""

import numpy as np

from house import motifs
from house.furniture.openings import door_frame
from house.furniture.parts import FACE_FRONT, LIE_FLAT, block, board, cushion, knob, rod, standing
from house.plan import DOOR_HEIGHT, DOOR_WIDTH, SEAT
from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.node import UNLIT, Node
from kit.shapes import ball, bead, card_outline, circle_outline, flat, lathe, limb, puff, torus, tube


def dog_carpet():
    """Flat enough to walk over and to vacuum."""
    top = 0.03
    pad = lathe([(0.86, top), (0.6, top), (0.3, top), (0, top)], p.PEACH, sides=24)
    paw = motifs.moved(motifs.paw(p.CORAL), size=0.4, turn=180)
    parts = [pad, torus(0.88, 0.07, p.CORAL, (0, 0.02, 0), sides=24, tube_sides=6)]
    emblem = Node("Paw", motifs.cut_out(paw, 0).placed((0, top + 0.002, 0), LIE_FLAT), UNLIT)
    return standing("DogCarpet", parts, 1.6, top, 1.6).add(emblem).point("DogSleep", (0, 0, 0))


def front_door(color=p.CORAL):
    """Never opens. Its pane shows the sky."""
    panel = merge(block((0.6, 0.95, 0.05), p.blend(color, p.WHITE, 0.2), (0.38, 0.72, 0.04), radius=0.02),
                  bead(card_outline(0.68, 1.03, 0.06, 2), 0.022, p.blend(color, p.WHITE, 0.45), (0.38, 0.72, 0.035)))
    pane = flat(circle_outline(0.42, 20),
                p.SKY) + motifs.cut_out(motifs.moved(motifs.cloud(), (0.08, 0.12), 0.2)).placed((0, 0, 0.002))
    parts = [door_frame(), board((DOOR_WIDTH, DOOR_HEIGHT, 0.06), color, (0, DOOR_HEIGHT / 2, 0), step=0.2),
             panel.paired(),
             torus(0.44, 0.05, p.WHITE, (0, 2.25, 0.04), FACE_FRONT, tube_sides=6),
             knob((0.72, 1.45, 0.1), p.GOLD, 0.075),
             board((0.55, 0.14, 0.04), p.GOLD, (0, 1.45, 0.04))]
    return Node("FrontDoor", merge(parts)).add(Node("Pane", pane, UNLIT, (0, 2.25, 0.04)))


def shoe_bench():
    shoes = [_shoe(color).placed((x + side, 0.16, 0.05), scale=size)
             for x, color, size in ((-0.65, p.DENIM, 1.1), (0.05, p.CORAL, 1), (0.65, p.YELLOW, 0.65))
             for side in (-0.09 * size, 0.09 * size)]
    parts = [board((0.07, SEAT - 0.1, 0.6), p.WHITE, (1.02, SEAT / 2 - 0.05, 0)).paired(),
             board((2.0, 0.05, 0.56), p.WHITE, (0, 0.135, 0)),
             board((2.2, 0.06, 0.66), p.WOOD, (0, SEAT - 0.13, 0)),
             cushion((2.05, 0.12, 0.6), p.TEAL, (0, SEAT - 0.05, 0), radius=0.055), shoes]
    return standing("Bench", parts, 2.2, SEAT, 0.66)


def coat_rack():
    """Pegs with two coats, a scarf and a hat."""
    pegs = [rod((x, 0, 0), (x, 0.04, 0.16), 0.018, p.WHITE) + knob((x, 0.04, 0.17))
            for x in np.linspace(-0.84, 0.84, 4)]
    scarf = [block((0.13, length, 0.05), p.PINK, (x, 0.02 - length / 2, 0.1), (0, 0, turn), 0.02)
             for x, length, turn in ((0.22, 0.95, -3), (0.35, 0.75, 4))]
    hat = lathe([(0.3, 0), (0.29, 0.02), (0.17, 0.04), (0.15, 0.16), (0, 0.2)],
                p.BUTTER) + torus(0.165, 0.025, p.CORAL, (0, 0.06, 0), sides=14, tube_sides=4)
    return merge(board((2.1, 0.2, 0.05), p.WOOD, (0, 0, 0.025)), pegs, scarf,
                 hat.placed((0.84, -0.12, 0.1), FACE_FRONT),
                 _coat(p.DENIM).placed((-0.84, 0, 0.1)), _coat(p.YELLOW).placed((-0.28, 0, 0.12), scale=0.72))


def umbrella_stand():
    parts = [lathe([(0.19, 0), (0.22, 0.35), (0.22, 0.7), (0.19, 0.7), (0.18, 0.4), (0, 0.4)], p.LILAC, sides=14)]
    for lean, color in ((-7, p.CORAL), (8, p.MINT)):
        crook = [(0, 1.0, 0)] + [(x, y, 0) for x, y in maths.arc(0.07, 180, 0, 5, (0.07, 1.25))]
        furled = lathe([(0.02, 0.3), (0.085, 0.95), (0.02, 1.05)], color, sides=8)
        parts.append((furled + tube(crook, 0.018, p.WALNUT, 5)).placed(turn=(0, 0, lean)))
    return standing("UmbrellaStand", parts, 0.44, 0.7, 0.44)


def mirror():
    glass = flat(circle_outline((0.42, 0.56), 24), p.SKY)
    glints = [motifs.cut_out(motifs.moved(motifs.card(p.WHITE, width, 0.5), at, turn=-35)).placed((0, 0, 0.002))
              for width, at in ((0.07, (-0.1, 0.14)), (0.03, (0.04, 0.08)))]
    frame = torus(0.44, 0.05, p.GOLD, turn=FACE_FRONT, sides=24, tube_sides=6).placed((0, 0, 0.03), scale=(1, 1.32, 1))
    return Node("Mirror", frame).add(Node("Glass", merge(glass, glints), UNLIT, (0, 0, 0.03)))


def _shoe(color):
    return merge(ball((0.075, 0.06, 0.17), color, (0, 0.06, 0.03), sides=8),
                 limb((0, 0.07, -0.06), (0, 0.15, -0.06), 0.06, color, sides=8),
                 board((0.15, 0.03, 0.33), p.WHITE, (0, 0.015, 0.03)))


def _coat(color):
    outline = maths.rounded([(-0.08, 0.6), (0.08, 0.6), (0.24, 0.42), (0.33, -0.6), (-0.33, -0.6), (-0.24, 0.42)],
                            closed=True)
    sleeve = limb((0.19, -0.25, 0.04), (0.3, -0.85, 0.06), 0.07, p.blend(color, p.WHITE, 0.15), sides=8, rings=2)
    buttons = [ball(0.025, p.WHITE, (0, y, 0.105), sides=6) for y in (-0.4, -0.58, -0.76)]
    return merge(puff(outline, 0.22, color, (0, -0.58, 0), rings=3), sleeve.paired(), buttons)
