"""Food, drink and the tools of housework."""

from kit.palette import (BLUE, BUTTER, CORAL, DENIM, GREY, LEAF, LILAC, MINT, OAK, ORANGE, PINK, RED, SAND, SKY, SLATE,
                         SNOW, STEEL, TEAL, WALNUT, WHITE, WOOD, YELLOW)

from ..drawing import both_sides, darker, flat, inked, layers, lighter, placed, richer, shine, solid
from ..shapes import around, blob, box, disc, hoop, oval, spoke, tube

WATER = richer(BLUE, 1.3)


def donut():
    drips = (disc(*around(50, 49, 29, angle), 9.5) for angle in range(0, 360, 40))
    sprinkles = (flat(color, spoke(*around(50, 49, 27, index * 36), -2.5, 2.5, index * 100, 3))
                 for index, color in enumerate((WHITE, YELLOW, BLUE, WHITE, MINT) * 2))
    return solid(WOOD, hoop(50, 51, 28, 33)) + solid(PINK, hoop(50, 49, 25, 19), *drips) + layers(*sprinkles)


def coffee():
    return layers(
        inked(WHITE, *(tube(f"M{x} 25q-6 -5 0 -10t0 -10", 3.5) for x in (33, 47, 61))),
        solid(WHITE, oval(48, 85, 41, 9)),
        solid(TEAL, tube("M74 48Q94 44 92 58Q90 71 68 71", 7)),
        solid(TEAL, blob("M15 40H79Q80 85 47 85Q14 85 15 40")),
        inked(WHITE, oval(47, 40, 32, 8.5)),
        flat(WALNUT, oval(47, 41, 27, 5.5)),
        flat(WHITE, blob("M47 74C30 63 41 53 47 61C53 53 64 63 47 74", 1)),
    )


def kettle():
    dots = flat(WHITE, *(disc(x, y, 3.5) for x, y in ((52, 54), (72, 54), (42, 70), (62, 70), (80, 70))))
    return layers(
        solid(WALNUT, tube("M33 38Q30 10 55 10Q80 10 77 38", 7)),
        solid(CORAL, blob("M26 72Q12 68 5 40L14 38Q20 52 30 52", 2)),
        solid(CORAL, blob("M26 88Q12 38 55 34Q98 38 84 88", 5), pattern=dots + flat(SLATE, tube("M15 88H95", 10))),
        solid(CORAL, disc(55, 27, 5.5)),
        solid(WHITE, tube("M42 36Q55 32 68 36", 6)),
        shine(tube("M31 60Q32 51 39 46", 4)),
    )


def cake():
    icing = blob("M12 48L60 24Q80 28 87 43V50Q80 58 73 51Q65 60 56 52Q48 61 39 54Q30 61 24 55Q16 59 12 54", 3)
    filling = flat(WHITE, tube("M5 68L95 62", 7)) + flat(PINK, tube("M5 84L95 78", 8))
    return layers(
        solid(SKY, oval(50, 83, 46, 10)),
        solid(WOOD, blob("M13 50L86 44V78L13 84", 4), pattern=filling),
        solid(PINK, icing),
        solid(SNOW, disc(52, 34, 7), disc(61, 35, 8), disc(70, 33, 6)),
        flat(darker(LEAF), tube("M62 16Q63 8 70 5", 2.5)),
        solid(RED, disc(61, 22, 8.5)),
        shine(disc(58, 19, 2)),
    )


def drop(color=WATER):
    body = blob("M50 6Q82 46 81 63A31 31 0 0 1 19 63Q18 46 50 6", 2)
    return solid(color, body) + shine(tube("M31 62Q31 52 37 43", 6))


def soap_bubble():
    return solid(SKY, disc(50, 50, 42)) + shine(tube("M25 45Q28 28 45 24", 10), opacity=0.95)


def soap():
    bar = solid(PINK, box(8, 30, 84, 46, 18)) + flat(lighter(PINK), box(24, 41, 52, 21, 10))
    foam = solid(SNOW, disc(22, 52, 10), disc(35, 44, 12), disc(50, 43, 9))
    bubbles = (placed(soap_bubble(), *spot) for spot in ((72, 22, 0.36), (42, 15, 0.22), (17, 27, 0.18)))
    return layers(placed(bar, 51, 66, turn=-10), foam, *bubbles)


def tap():
    return layers(
        solid(STEEL, tube("M36 34V16", 8)),
        solid(CORAL, tube("M24 12H48", 9)),
        solid(STEEL, tube("M12 36H56Q72 36 72 50", 17), disc(36, 35, 12)),
        solid(GREY, box(5, 22, 9, 28, 4), box(60, 50, 24, 8, 3)),
        shine(tube("M50 32h8", 3)),
    )


def milk_pot():
    patches = flat(SLATE, oval(30, 56, 10, 7), oval(56, 67, 9, 6), oval(74, 53, 7, 5))
    return layers(
        solid(DENIM, tube("M24 46L4 38", 9)),
        solid(SNOW, blob("M22 36H84L92 34L84 48V70Q84 80 72 80H34Q22 80 22 70", 2), pattern=patches),
        inked(DENIM, oval(54, 35, 33, 9)),
        flat(SNOW, oval(54, 35, 28, 5.5)),
    )


def flame():
    outer = blob("M50 4Q54 24 68 34Q72 28 72 22Q90 46 85 66Q79 94 50 94Q21 94 15 68Q12 50 27 34Q29 44 34 46Q32 20 50 4",
                 2)
    core = flat(YELLOW, blob("M52 38Q54 54 66 64Q76 90 50 92Q26 90 33 68Q37 72 41 70Q40 50 52 38"))
    return solid(richer(ORANGE, 1.4), outer, pattern=core + flat(BUTTER, oval(50, 82, 9, 10)))


def log_fire():
    log = solid(WALNUT, tube("M18 72L80 87", 14)) + inked(SAND, disc(81, 87, 6.5))
    return both_sides(log) + placed(flame(), 50, 41, 0.82)


def chat():
    return layers(
        solid(MINT, box(40, 44, 56, 38, 17), blob("M70 78L88 92L86 72", 3)),
        flat(WHITE, tube("M62 69H83", 4)),
        solid(PINK, box(4, 10, 70, 48, 21), blob("M18 52L14 72L38 54", 3)),
        flat(WHITE, disc(23, 34, 5), disc(39, 34, 5), disc(55, 34, 5)),
    )


def bone():
    return solid(WHITE, tube("M22 50H78", 17), *(disc(x, y, 12) for x in (17, 83) for y in (40, 60)))


def dog_bowl():
    spots = ((50, 27), (38, 32), (62, 32), (26, 41), (74, 41), (50, 37), (38, 43), (62, 43), (50, 46))
    return layers(
        *(solid(OAK if index % 2 else WALNUT, disc(x, y, 7.5)) for index, (x, y) in enumerate(spots)),
        solid(DENIM, blob("M16 50H84L94 78Q50 92 6 78", 4)),
        solid(BLUE, tube("M15 48Q50 55 85 48", 8)),
        placed(bone(), 50, 71, 0.38),
    )


def paw(color):
    toes = (oval(x, y, 10, 13) for x, y in ((17, 46), (38, 24), (62, 24), (83, 46)))
    return flat(color, blob("M50 44Q62 44 74 68Q80 88 60 85Q50 82 40 85Q20 88 26 68Q38 44 50 44"), *toes)


def dog_carpet():
    return layers(
        solid(DENIM, oval(50, 62, 46, 28)),
        flat(WHITE, tube(oval(50, 60, 38, 21).path, 2.5)),
        flat(BLUE, oval(50, 60, 33, 17)),
        placed(paw(WHITE), 50, 59, 0.32),
    )


def vacuum_cleaner():
    upright = layers(
        solid(STEEL, tube("M50 20V88", 6)),
        solid(CORAL, tube(oval(50, 11, 7, 9).path, 5)),
        solid(SKY, box(37, 36, 26, 42, 10), pattern=flat(CORAL, tube("M30 39H70M30 75H70", 12))),
        shine(tube("M44 51V62", 3)),
    )
    return layers(
        placed(upright, 59, 47, turn=24),
        solid(CORAL, blob("M14 90Q14 77 40 77Q62 77 62 90", 5), pattern=flat(SLATE, tube("M8 92H70", 7))),
        inked(YELLOW, oval(24, 84, 4, 2)),
    )


def rubbish_bin():
    ribs = flat(darker(MINT, 0.15), tube("M36 50L38 82M50 50V82M64 50L62 82", 4))
    return layers(
        solid(MINT, blob("M21 36H79L72 91H28", 6), pattern=ribs),
        solid(TEAL, box(13, 28, 74, 12, 6)),
    )


def toilet():
    return layers(
        solid(SNOW, box(12, 14, 28, 44, 7)),
        solid(BLUE, box(9, 8, 34, 9, 4)),
        inked(YELLOW, tube("M19 27h8", 4)),
        solid(SNOW, blob("M16 56H88Q88 74 66 79L71 92H27L31 76Q16 70 16 56", 3)),
        solid(BLUE, box(32, 47, 61, 10, 5)),
    )


def broom():
    upright = layers(
        solid(OAK, tube("M50 2V58", 8)),
        solid(YELLOW, blob("M38 62H62Q74 78 74 98H26Q26 78 38 62", 3),
              pattern=flat(darker(YELLOW), tube("M41 82L39 100M50 80V100M59 82L61 100", 2))),
        solid(LILAC, box(34, 55, 32, 11, 5)),
    )
    return placed(upright, 52, 48, turn=32)
