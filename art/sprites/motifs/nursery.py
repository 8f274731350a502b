"""What the baby wishes for."""

from kit.palette import (BLUE, BUTTER, COCOA, CORAL, DENIM, INK, LILAC, MINT, OAK, ORANGE, PINK, SAND, SKY, SLATE, SNOW,
                         WHITE, YELLOW)

from ..drawing import both_sides, darker, flat, inked, layers, placed, shine, solid
from ..shapes import blob, box, disc, hoop, oval, star_shape, tube


def pacifier():
    upright = layers(
        solid(ORANGE, blob("M43 48C44 34 34 30 34 18C34 -2 66 -2 66 18C66 30 56 34 57 48")),
        shine(tube("M41 19Q41 12 47 10", 4)),
        solid(CORAL, hoop(50, 78, 18, 8)),
        solid(WHITE, box(37, 50, 26, 17, 8)),
        solid(BLUE, blob("M10 42Q50 34 90 42Q97 50 88 55Q50 60 12 55Q3 50 10 42", 2)),
        shine(tube("M16 46Q28 43 38 43", 3)),
    )
    return placed(upright, turn=35)


def bottle():
    marks = flat(BLUE, *(tube(f"M57 {y}h8", 2.5) for y in (56, 65, 74, 83)))
    upright = layers(
        solid(ORANGE, blob("M36 29Q37 19 45 15V8Q50 0 55 8V15Q63 19 64 29", 1)),
        solid(SKY, box(28, 34, 44, 63, 14), pattern=flat(SNOW, blob("M20 53Q36 44 50 49T80 42V100H20"))),
        marks,
        flat(PINK, star_shape(42, 71, 8)),
        solid(CORAL, box(29, 26, 42, 13, 5)),
        shine(tube("M35 31h10", 2.5)),
    )
    return placed(upright, turn=20)


def nappy():
    cuffs = both_sides(flat(BLUE, tube("M7 52Q30 54 36 84", 11)))
    return layers(
        solid(SNOW, blob("M10 22Q50 28 90 22Q95 38 91 53Q80 80 60 84H40Q20 80 9 53Q5 38 10 22", 2),
              pattern=cuffs + flat(BLUE, tube("M5 25Q50 32 95 25", 14))),
        both_sides(solid(YELLOW, box(7, 32, 21, 12, 5))),
        inked(PINK, star_shape(50, 54, 12)),
    )


def snore():
    return solid(BLUE, tube("M52 27h14l-14 16h14", 5.5)) + solid(BLUE, tube("M74 8h18l-18 20h18", 6.5))


def moon():
    return layers(
        solid(YELLOW, blob("M40 14A41 41 0 1 0 85 64A34 34 0 0 1 40 14", 3)),
        flat(COCOA, tube("M16 55q5 6 11 1", 2.5), tube("M31 74q6 4 11 0", 2.5)),
        flat(CORAL, oval(21, 68, 5, 3.5), opacity=0.6),
        snore(),
    )


def teddy_bear():
    return layers(
        both_sides(solid(OAK, tube("M34 58L19 68", 15))),
        solid(OAK, oval(50, 70, 22, 23), pattern=flat(SAND, oval(50, 74, 12, 13))),
        both_sides(solid(OAK, disc(28, 84, 12)) + flat(SAND, disc(27, 84, 6))),
        both_sides(solid(OAK, disc(28, 14, 10)) + flat(SAND, disc(28, 14, 5))),
        solid(OAK, oval(50, 32, 26, 23)),
        flat(SAND, oval(50, 39, 11, 9)),
        both_sides(flat(INK, disc(39, 29, 3.2)) + shine(disc(38.3, 28, 1.1), opacity=1)),
        flat(COCOA, oval(50, 35.5, 4, 3), tube("M45 42q3 2 5 -1q2 3 5 1M50 37v4", 1.5)),
        inked(BLUE, blob("M38 52L62 62V52L38 62", 2)),
        inked(BLUE, disc(50, 57, 3)),
    )


def airplane():
    level = layers(
        solid(YELLOW, blob("M52 44L42 22H52L68 44", 7)),
        solid(YELLOW, blob("M12 50L7 28H14L28 46", 6)),
        solid(SKY, oval(62, 39, 13, 11)),
        solid(CORAL, blob("M9 47Q40 38 70 37Q90 39 90 53Q90 67 68 68Q35 68 9 54", 2),
              pattern=flat(WHITE, tube("M80 34Q75 52 80 72", 5))),
        solid(YELLOW, blob("M44 57L30 80H42L64 57", 8)),
        solid(BLUE, oval(94, 39, 3.5, 12), oval(94, 66, 3.5, 12)),
        inked(YELLOW, disc(93, 53, 4.5)),
        shine(tube("M34 47L48 44", 3)),
    )
    return placed(level, 49, 50, 0.98, -14)


def rattle():
    stripe = flat(WHITE, tube("M20 27Q50 38 80 27", 12)) + flat(CORAL, *(disc(x, 32, 3) for x in (36, 50, 64)))
    upright = layers(
        solid(YELLOW, tube("M50 50V78", 10)),
        solid(MINT, hoop(50, 90, 11, 7)),
        solid(LILAC, disc(50, 26, 27), pattern=stripe),
        solid(CORAL, tube("M41 56H59", 8)),
        shine(tube("M34 15Q38 9 45 7", 4)),
    )
    return placed(upright, 49, 51, turn=35)


def duck():
    return layers(
        solid(darker(ORANGE, 0.08), blob("M78 31Q88 34 96 32Q96 46 76 45")),
        solid(YELLOW, blob("M6 46Q20 58 42 52L74 48Q88 56 87 70Q84 90 50 90Q8 90 6 46", 2), disc(60, 32, 22)),
        solid(BUTTER, blob("M28 64Q44 66 52 60Q64 62 60 72Q54 80 44 79Q32 77 28 64")),
        flat(INK, oval(67, 29, 3.3, 4.2)),
        shine(disc(66, 27.5, 1.3), tube("M46 25Q48 18 55 16", 3.5), opacity=0.9),
        flat(CORAL, oval(61, 39, 5, 3.3), opacity=0.55),
    )


def ball():
    panels = layers(
        flat(CORAL, blob("M40 34Q70 24 98 44L90 84Q72 46 40 34")),
        flat(BLUE, blob("M40 34Q54 62 54 98L16 90Q18 54 40 34")),
        flat(YELLOW, blob("M40 34Q18 32 2 46L20 6Q34 16 40 34")),
        flat(MINT, blob("M40 34Q42 14 52 2L80 14Q56 16 40 34")),
    )
    return solid(WHITE, disc(50, 50, 43), pattern=panels) + inked(WHITE, disc(40, 34, 6))


def car():
    wheel = solid(SLATE, disc(27, 73, 13)) + inked(WHITE, disc(27, 73, 5))
    return layers(
        solid(DENIM, box(4, 46, 92, 28, 12), blob("M18 50Q21 20 46 20Q68 20 76 50")),
        inked(SKY, blob("M28 45Q30 30 43 29V45", 1.5), blob("M51 29Q62 31 66 45H51", 1.5)),
        inked(YELLOW, oval(90, 56, 3.5, 4.5)),
        shine(tube("M12 54h14", 3), tube("M50 54h6", 3)),
        both_sides(wheel),
    )


def stacking_rings():
    rings = (solid(color, box(14 + 6 * rank, 78 - 15 * rank, 72 - 12 * rank, 17, 8.5))
             + shine(tube(f"M{22 + 6 * rank} {83 - 15 * rank}h8", 2.5))
             for rank, color in enumerate((BLUE, MINT, YELLOW, ORANGE)))
    return layers(*rings, solid(PINK, box(37, 22, 26, 13, 6.5)), solid(CORAL, disc(50, 14, 10)))


def block(color):
    return solid(color, box(12, 12, 76, 76, 16)) + flat(WHITE, star_shape(50, 51, 25))
