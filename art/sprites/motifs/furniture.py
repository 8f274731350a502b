"""A piece of furniture for each room."""

from kit.palette import (BLUE, COCOA, CORAL, GOLD, LILAC, MINT, OAK, PINK, SKY, SNOW, STEEL, TEAL, TERRACOTTA, WALNUT,
                         WHITE, WOOD, YELLOW)

from ..drawing import both_sides, darker, flat, inked, layers, lighter, placed, shine, solid
from ..shapes import blob, box, disc, oval, tube
from .household import cake, log_fire
from .nursery import block, duck, teddy_bear


def sofa():
    return layers(
        both_sides(solid(OAK, tube("M19 76L17 85", 6))),
        solid(TEAL, box(13, 22, 74, 44, 15)),
        solid(TEAL, box(12, 62, 76, 16, 5)),
        placed(solid(YELLOW, box(38, 38, 24, 24, 6)), 35, 46, turn=-12),
        both_sides(solid(MINT, box(19, 55, 30, 13, 6)) + solid(TEAL, box(3, 45, 17, 33, 8))),
    )


def bath():
    return layers(
        solid(STEEL, tube("M14 52V20Q14 9 25 10Q31 11 32 17", 5)),
        solid(SKY, blob("M25 25Q28 14 41 20", 4)),
        placed(duck(), 68, 31, 0.38),
        solid(SNOW, disc(28, 48, 9), disc(42, 44, 11), disc(56, 49, 8), disc(70, 51, 8), disc(82, 49, 7)),
        both_sides(solid(GOLD, tube("M27 82L22 91", 7))),
        solid(BLUE, blob("M9 56H91Q90 85 66 85H34Q10 85 9 56")),
        solid(WHITE, box(3, 51, 94, 10, 5)),
        shine(tube("M19 67Q22 75 29 77", 3)),
    )


def toy_corner():
    return layers(placed(teddy_bear(), 38, 48, 0.9), placed(block(MINT), 81, 78, 0.4),
                  placed(block(PINK), 80, 47, 0.36, 8))


def fireplace():
    joints = "M5 40H95M5 56H95M5 72H95M30 24V40M50 24V40M70 24V40M20 40V56M80 40V56M17 72V88M83 72V88"
    return layers(
        solid(TERRACOTTA, box(11, 22, 78, 66, 3), pattern=flat(lighter(TERRACOTTA), tube(joints, 1.8))),
        flat(COCOA, blob("M26 88V58A24 22 0 0 1 74 58V88")),
        placed(log_fire(), 50, 65, 0.46),
        solid(WOOD, box(4, 14, 92, 12, 5)),
        solid(WHITE, box(5, 86, 90, 8, 4)),
    )


def door():
    return layers(
        solid(WHITE, blob("M17 94V38A33 33 0 0 1 83 38V94")),
        solid(CORAL, blob("M25 93V39A25 25 0 0 1 75 39V93")),
        inked(SKY, disc(50, 37, 11)),
        flat(WHITE, tube("M50 27V47M40 37H60", 2)),
        flat(darker(CORAL, 0.12), box(35, 68, 30, 17, 4)),
        inked(YELLOW, disc(67, 59, 3.8)),
    )


def chair():
    return layers(
        both_sides(solid(OAK, tube("M30 62L27 93", 7), tube("M32 16V60", 7))),
        solid(WOOD, tube("M44 24V56", 4), tube("M56 24V56", 4)),
        solid(WOOD, tube("M29 17Q50 7 71 17", 13)),
        solid(PINK, box(20, 54, 60, 15, 7)),
    )


def dining_table():
    hem = "a8.6 7 0 0 1 -17.2 0" * 5
    dots = flat(WHITE, *(disc(x, 60, 2.5) for x in range(16, 90, 17)))
    return layers(
        both_sides(solid(OAK, tube("M24 66L19 92", 8))),
        solid(PINK, blob(f"M12 48H88L93 67{hem}", 3), pattern=dots),
        placed(cake(), 50, 27, 0.52),
    )


def bed():
    return layers(
        both_sides(solid(WALNUT, tube("M13 78V88", 8))),
        solid(WOOD, blob("M14 60V26Q50 4 86 26V60", 5)),
        both_sides(solid(WHITE, box(19, 33, 28, 17, 7))),
        solid(LILAC, blob("M15 50H85L94 78H6", 6), pattern=flat(WHITE, box(0, 44, 100, 12, 0))),
        flat(YELLOW, *(oval(x, 69, 3, 3) for x in (26, 42, 58, 74))),
    )


def house():
    return layers(
        solid(TERRACOTTA, box(67, 14, 13, 26, 3)),
        solid(WHITE, blob("M19 48L50 20L81 48V89H19", 6)),
        solid(CORAL, tube("M9 51L50 14L91 51", 13)),
        solid(TEAL, blob("M39 91V71A11 11 0 0 1 61 71V91")),
        inked(YELLOW, disc(50, 44, 7)),
    )
