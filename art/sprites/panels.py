"""Cards, ribbons, buttons, bars and the other pieces that panels are built from. Units here are pixels."""

from kit.palette import (BLUE, BUTTER, CORAL, CREAM, GOLD, GREY, LAVENDER, LILAC, MINT, ORANGE, PEACH, PINK, SAND, SKY,
                         SNOW, STEEL, WHITE, YELLOW)

from .drawing import SHADOW, blurred, darker, fading, flat, inside, layers, lighter, placed, richer, shine
from .motifs.tokens import GREEN
from .shapes import blob, box, disc, hoop, oval, tube
from .sprite import Sprite
from .symbols import READY_BUTTONS, symbol

# Deeper than the house's pastels, so that white words read on them.
ACCENTS = {"green": GREEN, "blue": richer(BLUE, 1.9), "pink": CORAL, "orange": richer(ORANGE, 1.45),
           "purple": richer(LILAC, 1.8), "grey": GREY}


def stretching(drawing, size, border):
    return Sprite(drawing, size, size, borders=(border,) * 4, smooth=True)


def cast_shadow(*shapes, radius=4):
    return blurred(flat(SHADOW, *shapes, opacity=0.32), radius)


def card():
    return stretching(layers(
        cast_shadow(box(12, 20, 168, 162, 52), radius=5),
        flat(darker(PEACH, 0.14), box(10, 14, 172, 164, 52)),
        flat(PEACH, box(10, 8, 172, 162, 52)),
        flat(SNOW, box(17, 15, 158, 148, 45)),
        flat(WHITE, box(21, 19, 150, 140, 41)),
    ), 192, 76)


def tile(color, rim):
    return stretching(layers(
        flat(darker(rim, 0.12), box(2, 8, 92, 86, 26)),
        flat(rim, box(2, 2, 92, 87, 26)),
        flat(color, box(7, 7, 82, 77, 21)),
    ), 96, 36)


def well():
    hollow = box(2, 2, 92, 92, 26)
    return stretching(flat(darker(CREAM, 0.08), hollow) + inside(flat(CREAM, box(2, 7, 92, 92, 26)), hollow), 96, 36)


def plate():
    return stretching(cast_shadow(box(6, 9, 84, 82, 24), radius=2.5) + flat(WHITE, box(5, 4, 86, 84, 24)), 96, 34)


def pill(color, opacity):
    return Sprite(flat(color, box(0, 0, 96, 56, 28), opacity=opacity), 96, 56, borders=(28, 27, 28, 27))


def ribbon(color):
    tails = layers(
        flat(darker(color, 0.16), blob("M8 38H90V120H8L30 79", 10), blob("M376 38H294V120H376L354 79", 10)),
        flat(darker(color, 0.45), blob("M56 100H95V124"), blob("M328 100H289V124")),
    )
    band = layers(
        flat(darker(color, 0.25), box(50, 8, 284, 98, 18)),
        fading(box(50, 4, 284, 96, 18), lighter(color, 0.18), color),
        shine(tube("M68 15H316", 5), opacity=0.4),
    )
    return Sprite(tails + band, 384, 128, borders=(110, 0, 110, 0), smooth=True)


def key_cap(color, width, height, radius):
    """A glossy button that stands on a darker lip."""
    return layers(
        flat(SHADOW, box(2, 8, width - 4, height - 8, radius), opacity=0.18),
        flat(darker(color, 0.34), box(2, 2, width - 4, height - 6, radius)),
        flat(lighter(color, 0.45), box(5, 5, width - 10, height - 21, radius - 4)),
        fading(box(5, 9, width - 10, height - 25, radius - 4), lighter(color, 0.16), color),
    )


def wide_button(color):
    return Sprite(key_cap(color, 160, 112, 38) + shine(tube("M19 36Q21 22 35 19", 6)), 160, 112,
                  borders=(46, 48, 46, 44), smooth=True)


def round_button(color, face=""):
    drawing = layers(
        flat(SHADOW, disc(80, 84, 75), opacity=0.18),
        flat(darker(color, 0.34), disc(80, 79, 76)),
        flat(lighter(color, 0.45), oval(80, 74, 71, 68)),
        fading(oval(80, 76, 71, 66), lighter(color, 0.16), color),
        shine(tube("M25 57Q32 33 56 24", 7)),
        placed(face, 80, 75, 0.82),
    )
    return Sprite(drawing, 160, 160)


def bubble(*shapes):
    return flat(SHADOW, *shapes, swell=7, opacity=0.12) + flat(LILAC, *shapes, swell=5) + flat(SNOW, *shapes)


def wish_bubble():
    """It floats beside a head, since markers stand above one."""
    return Sprite(bubble(disc(140, 116, 106), blob("M52 166L14 242L96 204", 4)), 256, 256)


def switch(color, knob_x):
    track = box(4, 6, 168, 84, 42)
    return Sprite(layers(
        flat(darker(color, 0.22), track),
        inside(flat(color, box(4, 13, 168, 84, 42)), track),
        flat(SHADOW, disc(knob_x, 52, 35), opacity=0.25),
        fading(disc(knob_x, 47, 35), SNOW, CREAM),
    ), 176, 96)


def bar_back():
    drawing = flat(SNOW, box(0, 0, 96, 48, 24)) + flat(darker(LAVENDER, 0.5), box(4, 4, 88, 40, 20))
    return Sprite(drawing, 96, 48, borders=(24, 23, 24, 23))


def bar_fill(color):
    drawing = fading(box(0, 0, 320, 36, 18), color, darker(color, 0.1)) + shine(tube("M18 9H302", 6), opacity=0.45)
    return Sprite(drawing, 320, 36, borders=(18, 17, 18, 17), smooth=True)


def plain_shapes():
    yield "ui/white", Sprite(flat(SNOW, box(0, 0, 8, 8, 0)), 8, 8)
    yield "ui/circle", Sprite(flat(SNOW, disc(128, 128, 127)), 256, 256)
    yield "ui/ring", Sprite(flat(SNOW, hoop(128, 128, 113, 28)), 256, 256)
    yield "ui/outline", stretching(flat(SNOW, tube(box(4, 4, 88, 88, 26).path, 7)), 96, 34)
    yield "ui/pill", pill(SNOW, 1)


def sprites():
    yield from plain_shapes()
    yield "ui/card", card()
    yield "ui/plate", plate()
    yield "ui/well", well()
    yield "ui/pill-dark", pill(SHADOW, 0.62)
    yield "ui/slot", tile(SNOW, SAND)
    for name, color, rim in (("blue", SKY, BLUE), ("purple", LAVENDER, LILAC), ("yellow", BUTTER, YELLOW),
                             ("green", lighter(MINT), MINT)):
        yield f"ui/tile-{name}", tile(color, rim)
    frame = box(6, 6, 84, 84, 24).path
    yield "ui/frame", stretching(flat(darker(GOLD), tube(frame, 11)) + flat(YELLOW, tube(frame, 7)), 96, 36)

    for name, color in ACCENTS.items():
        yield f"ui/button-{name}", wide_button(color)
        if name not in ("grey", "green"):
            yield f"ui/round-{name}", round_button(color)
        if name != "grey":
            yield f"ui/ribbon-{name}", ribbon(color)
    for name, accent in READY_BUTTONS.items():
        yield f"buttons/{name}", round_button(ACCENTS[accent], symbol(name))

    yield "ui/speech", stretching(bubble(box(8, 8, 112, 112, 34)), 128, 44)
    yield "ui/wish-bubble", wish_bubble()
    yield "ui/switch-on", switch(GREEN, 130)
    yield "ui/switch-off", switch(STEEL, 46)
    yield "ui/bar-back", bar_back()
    for name, color in (("", SNOW), ("-green", GREEN), ("-yellow", YELLOW), ("-pink", PINK)):
        yield f"ui/bar-fill{name}", bar_fill(color)
    yield "ui/dot-on", Sprite(flat(darker(CORAL), disc(24, 24, 22)) + flat(CORAL, disc(24, 23, 19)), 48, 48)
    yield "ui/dot-off", Sprite(flat(darker(CREAM, 0.15), disc(24, 24, 16)), 48, 48)
