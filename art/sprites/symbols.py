"""Plain white symbols for the faces of buttons, and the round marks of lists."""

from kit.palette import CORAL, LAVENDER, PLUM, SNOW, YELLOW

from .drawing import darker, flat, inked, placed, solid
from .motifs.tokens import GREEN
from .shapes import blob, box, disc, hoop, spoke, star_shape, tube
from .sprite import square

SYMBOL_SIZE = 128  # pixels
MARK_SIZE = 96

TICK = tube("M20 53L41 74L81 28", 17)
CROSS = tube("M25 25L75 75M75 25L25 75", 17)
QUESTION = (tube("M32 34C32 10 70 10 69 34C68 47 50 46 50 61", 13), disc(50, 83, 8))
NOTES = (disc(26, 74, 14), disc(70, 66, 14), tube("M36 74V26M80 66V18", 8), blob("M36 24L80 14V28L36 38", 8))

SHAPES = {
    "pause": (box(22, 16, 21, 68, 8), box(57, 16, 21, 68, 8)),
    "play": (blob("M31 21L80 50L31 79", 15),),
    "skip": (blob("M19 26L58 50L19 74", 13), tube("M78 25V75", 14)),
    "home": (blob("M50 15L87 49H77V83H62V60H38V83H23V49H13", 9),),
    "restart": (tube("M80 60A31 31 0 1 1 68 27", 14), blob("M83 14V41H56", 7)),
    "settings": (hoop(50, 50, 23, 18), *(spoke(50, 50, 28, 35, angle, 16) for angle in range(0, 360, 45))),
    "plus": (tube("M50 20V80M20 50H80", 19),),
    "minus": (tube("M20 50H80", 19),),
    "close": (CROSS,),
    "tick": (TICK,),
    "question": QUESTION,
    "arrow-left": (tube("M63 19L32 50L63 81", 18),),
    "arrow-right": (tube("M37 19L68 50L37 81", 18),),
    "arrow-down": (tube("M19 36L50 67L81 36", 18),),
    "link": (tube("M42 22H28Q17 22 17 33V72Q17 83 28 83H67Q78 83 78 72V58M46 54L82 18M62 16H84V38", 10),),
    "music": NOTES,
    "sound": (blob("M13 39H27L47 21V79L27 61H13", 8), tube("M63 36Q73 50 63 64M75 23Q97 50 75 77", 8)),
    "vibration": (tube(box(33, 14, 34, 72, 7).path, 8), disc(50, 74, 4),
                  tube("M18 32l-7 9l7 9l-7 9l7 9M82 32l7 9l-7 9l7 9l-7 9", 6)),
    "notifications": (blob("M17 70Q27 60 27 42C27 12 73 12 73 42Q73 60 83 70", 7), disc(50, 14, 6),
                      blob("M40 81H60Q58 91 50 91Q42 91 40 81", 2)),
    "ads": (blob("M14 40H36L70 19V77L36 58H14", 9), tube("M28 60L34 82", 12), tube("M85 40Q91 48 85 56", 7)),
    "language": (hoop(50, 50, 37, 7), tube("M50 13C26 32 26 68 50 87C74 68 74 32 50 13M17 38H83M17 62H83", 6)),
}

# These come on a round button of that colour, and not by themselves.
READY_BUTTONS = {"close": "pink", "pause": "purple", "settings": "blue", "plus": "green", "minus": "pink",
                 "arrow-left": "orange", "arrow-right": "orange"}


def symbol(name):
    return flat(SNOW, *SHAPES[name])


def mark(color, face):
    return flat(SNOW, disc(50, 50, 49)) + solid(color, disc(50, 50, 42)) + placed(face, 50, 49, 0.58)


def sprites():
    for name in sorted(SHAPES.keys() - READY_BUTTONS.keys()):
        yield f"symbols/{name}", square(symbol(name), SYMBOL_SIZE)

    marks = {
        "done": mark(GREEN, flat(SNOW, TICK)),
        "error": mark(CORAL, flat(SNOW, CROSS)),
        "current": mark(YELLOW, inked(SNOW, star_shape(50, 52, 48))),
        "unknown": mark(LAVENDER, flat(PLUM, *QUESTION)),
        "pending": flat(SNOW, disc(50, 50, 49)) + flat(darker(LAVENDER, 0.15), hoop(50, 50, 39, 8)),
        "blank": mark(LAVENDER, ""),
        "boosted": mark(GREEN, flat(SNOW, tube("M50 84V20M22 46L50 18L78 46", 17))),
    }
    for name, drawing in marks.items():
        yield f"marks/{name}", square(drawing, MARK_SIZE)
