"""Rewards and signs."""

from kit.palette import BLUE, CORAL, GOLD, LEAF, LILAC, OAK, PINK, PLUM, SLATE, SNOW, STEEL, WALNUT, WHITE, YELLOW

from ..drawing import both_sides, darker, flat, layers, lighter, placed, richer, shine, solid
from ..shapes import blob, box, disc, hoop, star_shape, tube, twinkle

CRYSTAL = "#5ec8f2"
GREEN = richer(LEAF, 1.15)


def crystal():
    facets = layers(
        flat(lighter(CRYSTAL, 0.65), blob("M50 14L68 40H32"), blob("M0 40L26 12L32 40")),
        flat(lighter(CRYSTAL, 0.35), blob("M26 12H50L32 40"), blob("M50 12H74L68 40"), blob("M32 40H68L50 92")),
        flat(darker(CRYSTAL, 0.12), blob("M68 40H100L50 94")),
    )
    return solid(CRYSTAL, blob("M28 17H72L92 40L50 88L8 40", 5), pattern=facets) + shine(twinkle(30, 29, 9), opacity=1)


def key():
    level = solid(YELLOW, hoop(20, 50, 16, 13), tube("M38 50H96", 11), tube("M76 52V66M92 52V68", 9))
    return placed(level + shine(tube("M6 44Q8 37 15 34", 3)), 51, 50, turn=42)


def padlock(color=YELLOW, shackle="M32 48V30A18 18 0 0 1 68 30V48"):
    return layers(
        solid(STEEL, tube(shackle, 10)),
        solid(color, box(17, 43, 66, 51, 14)),
        flat(darker(color, 0.6), disc(50, 63, 7), tube("M50 65V78", 6.5)),
        shine(tube("M25 60Q25 52 32 51", 3.5)),
    )


def open_padlock():
    return padlock(lighter(GREEN, 0.2), "M32 48V26A18 18 0 0 1 67 22L68 27")


def star(color=YELLOW):
    return solid(color, star_shape(50, 53, 48)) + shine(tube("M43 34L49 22", 4), disc(36, 41, 2))


HEART = blob("M50 88C22 68 6 52 8 34C11 10 42 8 50 30C58 8 89 10 92 34C94 52 78 68 50 88", 3)


def heart(color=CORAL):
    return solid(color, HEART) + shine(tube("M19 36Q20 26 30 24", 5))


def bolt():
    return solid(YELLOW, blob("M58 6L20 55H45L39 94L80 41H54", 6))


def sparkle(x, y, radius, color=YELLOW):
    return flat(darker(color, 0.3), twinkle(x, y, radius), swell=1.1) + flat(color, twinkle(x, y, radius))


def stopwatch():
    return layers(
        solid(STEEL, tube("M50 20V10M42 8H58M77 26l5 -5", 8)),
        solid(BLUE, disc(50, 57, 38)),
        flat(SNOW, disc(50, 56, 28)),
        flat(PINK, blob("M50 56V32A24 24 0 0 1 71 68")),
        flat(SLATE, tube("M50 38V56L63 64", 5)),
    )


def trophy():
    return layers(
        both_sides(solid(GOLD, tube("M27 20H11Q9 46 34 49", 6))),
        solid(GOLD, blob("M45 58H55Q55 74 64 80H36Q45 74 45 58")),
        solid(YELLOW, blob("M24 10H76Q78 62 50 63Q22 62 24 10", 3)),
        solid(PLUM, box(27, 79, 46, 14, 5)),
        flat(WHITE, star_shape(50, 34, 14)),
    )


def chequered_flag():
    squares = (box(20 + 18 * column, 4 + 17 * row, 18, 17, 0)
               for column in range(4) for row in range(4) if (row + column) % 2)
    cloth = blob("M22 14Q40 6 56 14T90 14V58Q72 66 56 58T22 58")
    return layers(
        solid(SNOW, cloth, pattern=flat(SLATE, *squares)),
        solid(OAK, tube("M19 12V92", 7)),
        solid(YELLOW, disc(19, 10, 6)),
    )


def shopping_bag():
    stripes = flat(lighter(PINK, 0.35), *(tube(f"M{x} 20V100", 8) for x in (26, 42, 58, 74)))
    return layers(
        solid(PINK, blob("M19 34H81L87 89H13", 8), pattern=stripes),
        solid(LILAC, tube("M35 42V26A15 17 0 0 1 65 26V42", 6)),
        placed(star(), 50, 67, 0.38),
    )


def crystal_heap(*spots):
    return layers(*(placed(crystal(), *spot) for spot in spots), sparkle(14, 22, 8), sparkle(87, 16, 6))


def few_crystals():
    return crystal_heap((27, 62, 0.52, -22), (73, 62, 0.52, 22), (50, 54, 0.7, 0))


def many_crystals():
    return crystal_heap((50, 28, 0.46, 5), (31, 48, 0.44, -25), (69, 48, 0.44, 25), (19, 75, 0.4, -15),
                        (81, 75, 0.4, 18), (50, 70, 0.56, 0))


def crystal_chest():
    bands = flat(YELLOW, tube("M24 50V96M76 50V96", 8))
    return layers(
        solid(WALNUT, box(14, 16, 72, 42, 14)),
        crystal_heap((50, 30, 0.4, 0), (28, 45, 0.38, -22), (72, 45, 0.38, 22), (50, 50, 0.36, 8)),
        solid(OAK, box(11, 56, 78, 37, 7), pattern=bands),
        solid(YELLOW, box(8, 53, 84, 9, 4), box(42, 56, 16, 19, 5)),
        flat(WALNUT, disc(50, 66, 3)),
    )
