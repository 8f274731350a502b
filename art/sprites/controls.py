"""The on-screen controls and the fingers that teach them."""

from kit.palette import SNOW, WHITE, YELLOW

from .drawing import SHADOW, fading, flat, layers, lighter, placed, shine, solid, sticker
from .motifs import hands, nursery
from .panels import ACCENTS
from .shapes import blob, disc, hoop, spoke, tube
from .sprite import Sprite, icon, square

BUTTON_SIZE = 256  # pixels


def action_button(accent, face):
    color = ACCENTS[accent]
    return square(layers(
        flat(SHADOW, disc(50, 51.5, 48), opacity=0.22),
        flat(SNOW, disc(50, 49.5, 48)),
        fading(disc(50, 49.5, 44), lighter(color, 0.25), color),
        shine(tube("M14 38Q19 21 36 14", 3), opacity=0.55),
        placed(sticker(face), 50, 49, 0.66),
    ), BUTTON_SIZE)


def putting():
    arrow = solid(YELLOW, tube("M84 34V62", 9), blob("M72 60H96L84 76", 4))
    return layers(solid(WHITE, tube("M16 93H84", 7)), placed(nursery.block(ACCENTS["pink"]), 42, 69, 0.42),
                  placed(hands.open_hand(), 40, 30, 0.66, 170), arrow)


def throwing():
    speed = flat(SNOW, tube("M44 24L54 18M60 50L70 44", 4))
    return placed(hands.open_hand(), 30, 62, 0.76, 25) + speed + placed(nursery.ball(), 79, 22, 0.42)


def joystick_ring():
    arrows = (placed(flat(SNOW, tube("M44 16L50 10L56 16", 3)), turn=turn) for turn in range(0, 360, 90))
    rim = flat(SNOW, hoop(50, 50, 47.5, 2.6), opacity=0.9)
    return layers(flat(SHADOW, disc(50, 50, 49), opacity=0.22), rim, *arrows)


def joystick_knob():
    return layers(flat(SHADOW, disc(50, 53, 46), opacity=0.25), flat(SNOW, disc(50, 49, 46)),
                  fading(disc(50, 49, 35), lighter(ACCENTS["purple"], 0.45), lighter(ACCENTS["purple"], 0.75)))


def tapping_finger():
    rays = (spoke(50, 17, 10, 15, angle, 3) for angle in range(180, 361, 45))
    return solid(YELLOW, *rays) + placed(hands.pointing_hand(), 61.5, 56, 0.84)


def swiping_finger():
    arrow = solid(YELLOW, tube("M12 16H88", 7), blob("M15 6L3 16L15 26", 3), blob("M85 6L97 16L85 26", 3))
    return arrow + placed(hands.pointing_hand(), 61.5, 56, 0.84)


def holding_finger():
    return solid(YELLOW, hoop(50, 19, 14, 4)) + placed(hands.pointing_hand(), 61.5, 56, 0.84)


def sprites():
    yield "controls/act", action_button("green", hands.open_hand())
    yield "controls/put", action_button("blue", putting())
    yield "controls/throw", action_button("orange", throwing())
    yield "controls/joystick-ring", square(joystick_ring(), 320)
    yield "controls/joystick-knob", square(joystick_knob(), 160)
    dot = flat(SHADOW, disc(16, 16, 12), opacity=0.45) + flat(SNOW, disc(16, 16, 8))
    yield "controls/crosshair", Sprite(dot, 32, 32)
    for name, finger in (("tap", tapping_finger), ("swipe", swiping_finger), ("hold", holding_finger)):
        yield f"controls/finger-{name}", icon(finger(), BUTTON_SIZE)
