"""The game's title, icon and loading backdrop, and the studio's logo."""

import math

from kit.palette import (BLUE, BUTTER, COCOA, CORAL, FOREST, LEAF, LILAC, LIME, MINT, NAVY, ORANGE, PINK, SKY, SNOW,
                         TEAL, WALNUT, WHITE, YELLOW)

from .drawing import (both_sides, darker, fading, flat, glow, layers, lettering, lighter, placed, richer, shine, solid,
                      sticker)
from .motifs import figures, furniture, household, nursery, tokens
from .shapes import around, box, disc, hoop, oval, spoke, star_shape, tube
from .sprite import Sprite, square

STUDIO_FRAMES = 6
STUDIO_SIZE = 384  # pixels

# Each letter of the title with its distance from the middle, in units.
TITLE = tuple(zip("Quillhaven", (-116, -80, -58, -44, -28, -5, 26, 55, 83, 114)))
TITLE_COLORS = (CORAL, ORANGE, YELLOW, MINT, BLUE, LILAC, PINK, ORANGE, MINT, BLUE)


def title_letters(paint):
    """Every letter on an arch; `paint` draws one at the middle of a motif."""
    return layers(*(placed(paint(letter, color), 150 + x, 62 + (x / 36) ** 2, turn=x / 14)
                    for (letter, x), color in zip(TITLE, TITLE_COLORS)))


def title():
    counters = flat(NAVY, tube("M36 74Q150 52 264 74", 22), disc(34, 70, 14))

    def backing(letter, _):
        return lettering(letter, 50, 67, 44, darker(NAVY, 0.1), swell=5) + lettering(letter, 50, 65, 44, NAVY, swell=5)

    def face(letter, color):
        return f'<g filter="url(#plump)">{lettering(letter, 50, 65, 44, color, swell=1.7)}</g>'

    return Sprite(sticker(layers(
        placed(figures.baby(), 178, 29, 0.48, 8),
        placed(nursery.pacifier(), 68, 38, 0.24, -55),
        placed(nursery.bottle(), 220, 38, 0.28, 10),
        title_letters(backing) + counters,
        title_letters(face),
    )), 960, 352, scale=3.2)


def cloud(x, y, scale):
    return placed(flat(SNOW, box(4, 48, 92, 26, 13), disc(36, 46, 20), disc(62, 46, 15)), x, y, scale)


def tree(x, y, scale):
    crown = solid(LEAF, disc(50, 30, 22), disc(33, 48, 18), disc(67, 48, 18), disc(50, 52, 16))
    fruit = flat(PINK, disc(44, 26, 3), disc(64, 44, 3), disc(34, 50, 3))
    return placed(solid(WALNUT, tube("M50 60V92", 9)) + crown + fruit, x, y, scale)


def backdrop():
    """320 by 180 units. The middle stays calm for the title and the bar."""
    rainbow = (flat(color, hoop(262, 150, radius, 5.2), opacity=0.6)
               for radius, color in zip(range(70, 40, -5), (PINK, ORANGE, YELLOW, MINT, BLUE)))
    stars = (star_shape(x, y, 2.4) for x, y in ((84, 14), (14, 76), (196, 12), (304, 62), (232, 36), (68, 84)))
    flowers = (star_shape(x, 164 + x * 7 % 13, 1.7, waist=0.7) for x in range(8, 320, 23))
    return Sprite(layers(
        fading(box(0, 0, 320, 150, 0), richer(SKY, 1.25), WHITE),
        glow(disc(34, 30, 46), BUTTER, (0.25, 1), (1, 0)),
        flat(YELLOW, disc(34, 30, 14), *(spoke(34, 30, 19, 23, angle, 2.4) for angle in range(0, 360, 30))),
        *rainbow,
        flat(BUTTER, *stars),
        cloud(54, 42, 0.42), cloud(278, 26, 0.5), cloud(146, 12, 0.26), cloud(208, 112, 0.36), cloud(104, 104, 0.24),
        flat(lighter(MINT, 0.2), oval(250, 168, 120, 44)),
        flat(LIME, oval(50, 174, 130, 48)),
        tree(28, 116, 0.36), placed(furniture.house(), 60, 112, 0.46), tree(286, 120, 0.3), tree(304, 128, 0.22),
        fading(oval(170, 196, 230, 52), lighter(LEAF, 0.2), FOREST),
        flat(WHITE, *flowers),
    ), 1600, 900, scale=5)


def candle(phase):
    """The studio's mascot, a striped candle in a bubble, at a point of its wobble from 0 to 1."""
    sway = math.sin(phase * 2 * math.pi)
    stripes = flat(ORANGE, *(tube(f"M30 {y}L70 {y - 12}", 5) for y in (56, 84)))
    mascot = layers(
        solid(WHITE, box(33, 44, 34, 38, 7), pattern=stripes),
        solid(TEAL, box(25, 78, 50, 8, 4)),
        flat(COCOA, tube("M50 44V38", 2)),
        placed(household.flame(), 50 + sway, 27, 0.26 + 0.02 * math.cos(phase * 2 * math.pi), 10 * sway),
        both_sides(flat(COCOA, disc(43, 61, 2)) + flat(CORAL, oval(39, 66, 2.6, 1.7), opacity=0.5)),
        flat(COCOA, tube("M46.5 66Q50 70 53.5 66", 1.5)),
    )
    skin = oval(50, 50, 45 + 2 * sway, 45 - 2 * sway)
    return layers(glow(skin, SKY, (0.3, 0.35), (1, 0.95)), flat(BLUE, tube(skin.path, 1.4)),
                  placed(mascot, 50, 50, 0.92, 3 * sway), shine(tube("M16 40Q20 24 35 16", 3.5), opacity=0.95))


def burst():
    drops = (placed(household.drop(BLUE), *around(50, 50, 38, angle), 0.17, angle - 90) for angle in range(0, 360, 45))
    stars = (placed(tokens.star(), *around(50, 50, 25, angle + 22), 0.12, angle) for angle in range(0, 360, 45))
    return layers(*drops, *stars)


def sprites():
    yield "branding/title", title()
    yield "branding/loading-backdrop", backdrop()
    for frame in range(STUDIO_FRAMES):
        yield f"branding/studio-{frame + 1}", square(candle(frame / STUDIO_FRAMES), STUDIO_SIZE)
    yield "branding/studio-burst", square(burst(), STUDIO_SIZE)
    yield "branding/studio-name", Sprite(lettering("Brindlewick", 384, 112, 112, NAVY, swell=2), 768, 144)
