"""Heads and busts of the household."""

from kit.palette import (BLUE, CORAL, DENIM, FOREST, GOLD, INK, LILAC, MINT, NAVY, PINK, PLUM, RED, SKIN, SNOW, STEEL,
                         TEAL, WALNUT, WHITE, WOOD, YELLOW)

from ..drawing import both_sides, darker, flat, inked, layers, placed, shine, solid
from ..shapes import around, blob, box, disc, hoop, oval, star_shape, tube
from . import faces

GINGER_HAIR = "#cf7a42"
BLACK_HAIR = "#43353c"
TAN_SKIN = "#eab48c"
BROWN_SKIN = "#bd8560"
FRINGE = "M13 50C8 8 92 8 87 50Q80 42 78 34Q68 42 58 33Q50 40 42 33Q32 42 22 34Q20 42 13 50"


def curl(color):
    return solid(color, tube("M52 29Q38 22 43 12Q50 4 58 10Q62 17 54 18", 5.5), tube("M50 28Q40 30 35 24", 4.5))


def fringe(color):
    return solid(color, blob(FRINGE, 2)) + shine(tube("M30 25Q36 21 43 20", 2.5), opacity=0.4)


def kiss_curl(color):
    return fringe(color) + placed(curl(color), 50, 45, 0.9)


def pigtails(color):
    tail = solid(color, blob("M22 28Q16 10 6 16Q-2 26 4 42Q10 32 20 34", 2))
    return both_sides(tail) + fringe(color) + both_sides(inked(PINK, disc(20, 28, 4)))


def crest(color):
    return fringe(color) + solid(color, blob("M38 28L35 12L44 16L50 2L56 16L65 12L62 28Q50 35 38 28", 4))


def curls(color):
    return layers(*(solid(color, disc(*around(50, 52, radius, angle), 8.5))
                    for radius, angles in ((36, range(195, 350, 25)), (25, range(228, 320, 28))) for angle in angles))


def bob(color):
    hair = blob("M6 78C-6 -6 106 -6 94 78Q88 86 80 80Q84 58 78 42Q50 36 22 42Q16 58 20 80Q12 86 6 78", 2)
    return solid(color, hair) + flat(darker(color), tube("M38 30L36 38M50 28V37M62 30L64 38", 1.5))


def topknot(color):
    cap = blob("M13 50C8 8 92 8 87 50Q72 42 50 27Q28 42 13 50", 2)
    bow = inked(PINK, blob("M39 14L61 24V14L39 24", 2.5)) + inked(PINK, disc(50, 19, 3))
    return solid(color, oval(50, 11, 11, 9)) + solid(color, cap) + bow


def head(face, skin=SKIN, half_width=37):
    return layers(
        both_sides(solid(skin, disc(49 - half_width, 59, 7))),
        solid(skin, oval(50, 52, half_width - 1, 33), oval(50, 63, half_width, 27)),
        faces.cheeks(),
        flat(darker(skin, 0.18), tube("M47.5 65.5q2.5 2 5 0", 2)),
        face,
    )


def baby(face=faces.smiling(), skin=SKIN, hair=kiss_curl(WALNUT)):
    return head(face, skin) + hair


def sitting_baby(face, arm, skin=SKIN):
    """The whole baby; `arm` is the path from its shoulder to its hand."""
    return layers(
        both_sides(solid(skin, tube(arm, 9))),
        solid(BLUE, blob("M38 54H62Q72 72 68 88Q50 96 32 88Q28 72 38 54", 2), tube("M35 60H65", 12)),
        flat(YELLOW, star_shape(50, 74, 6.5)),
        both_sides(solid(skin, tube("M36 86L24 89", 12), oval(19, 86, 6.5, 9))),
        placed(baby(face, skin), 50, 30, 0.64),
    )


def mother(face=faces.serene()):
    return layers(
        solid(WALNUT, disc(50, 13, 12)),
        solid(WALNUT, oval(50, 52, 40, 37)),
        head(face, half_width=34),
        solid(WALNUT, blob("M14 54C8 6 92 6 86 54Q74 44 62 29Q42 42 22 41Q18 46 14 54")),
        inked(LILAC, tube("M40 18Q50 15 60 18", 4)),
    )


def glasses(color):
    return flat(color, hoop(35, 56, 11.5, 2.2), hoop(65, 56, 11.5, 2.2), tube("M46.5 55Q50 52 53.5 55", 2.2))


def coffee_husband():
    hair = blob("M16 52Q8 26 24 20Q34 4 62 10Q92 14 84 52Q78 44 77 33Q50 40 26 31Q22 42 16 52")
    return layers(
        head(faces.open_eyes(DENIM) + faces.lips("M41 75Q50 83 59 75"), half_width=34),
        glasses(NAVY),
        solid(darker(WALNUT, 0.3), hair),
    )


def fireplace_husband():
    beard = blob("M16 58Q22 72 34 70Q50 63 66 70Q78 72 84 58Q88 96 50 97Q12 96 16 58")
    return layers(
        head(faces.open_eyes(FOREST) + faces.brows(), half_width=34),
        solid(GINGER_HAIR, beard),
        faces.open_mouth("M41 76Q50 78 59 76Q57 84 50 84Q43 84 41 76", 85),
        solid(GINGER_HAIR, blob("M16 52C4 2 96 2 84 52Q78 44 76 32Q50 26 24 32Q22 44 16 52")),
    )


def chat_guest():
    return head(faces.smiling(WALNUT), BROWN_SKIN, half_width=34) + curls(BLACK_HAIR)


def dinner_guest():
    return layers(
        both_sides(solid(STEEL, disc(17, 44, 8), disc(21, 34, 7))),
        head(faces.open_eyes(WALNUT) + faces.lips("M43 80Q50 85 57 80"), TAN_SKIN, half_width=34),
        faces.strokes("M28 41Q34 36 41 39", SNOW, 4),
        glasses(darker(GOLD)),
        both_sides(inked(SNOW, blob("M50 70Q42 67 32 75Q42 80 50 75"))),
    )


def dog(eyes=faces.open_eyes(WALNUT)):
    return layers(
        solid(WOOD, oval(50, 48, 33, 33), pattern=flat(WHITE, blob("M47 12H53Q54 44 66 62H34Q46 44 47 12"))),
        solid(PINK, box(43, 72, 14, 20, 7)),
        solid(WHITE, oval(40, 67, 14, 12), oval(60, 67, 14, 12)),
        flat(INK, blob("M43 58Q50 55 57 58Q56 64 50 66Q44 64 43 58", 2), tube("M50 66V74", 1.8)),
        shine(oval(47, 58.5, 2.5, 1.3)),
        placed(eyes, 50, 38, 0.92),
        both_sides(solid(WALNUT, blob("M30 17Q10 14 4 46Q2 68 14 66Q24 60 24 40Q25 26 30 17", 2))),
    )


def sleeping_dog():
    return dog(faces.strokes("M28 55Q35 62 42 55"))


def bust(portrait, shirt, trim):
    return layers(
        solid(shirt, blob("M18 104Q16 66 50 64Q84 66 82 104")),
        trim,
        placed(portrait, 50, 38, 0.72),
    )


def collar():
    return both_sides(inked(SNOW, blob("M37 66L50 72L42 79", 2)))


def coffee_husband_bust():
    return bust(coffee_husband(), BLUE, inked(CORAL, blob("M50 72L55 90L50 96L45 90", 2)) + collar())


def fireplace_husband_bust():
    zigzag = tube("M26 88" + "l6 -4l6 4" * 4, 2.5)
    return bust(fireplace_husband(), RED, flat(WHITE, zigzag))


def chat_guest_bust():
    return bust(chat_guest(), YELLOW, solid(TEAL, tube("M42 72L40 94", 8)) + solid(TEAL, tube("M35 66Q50 76 65 66", 8)))


def dinner_guest_bust():
    bow_tie = inked(RED, blob("M42 70L58 78V70L42 78", 2))
    return bust(dinner_guest(), PLUM, inked(WHITE, blob("M38 66H62L50 96")) + bow_tie)


def mother_bust(face):
    return bust(mother(face), LILAC, inked(MINT, box(37, 82, 26, 24, 5)) + collar())


def dog_bust(portrait):
    chest = flat(WHITE, oval(50, 90, 14, 20))
    return bust(portrait, WOOD, chest + solid(RED, tube("M32 65Q50 82 68 65", 6)) + inked(YELLOW, disc(50, 80, 4.5)))
