"""What floats over things in the house: the pin and its two-frame pictures."""

from kit.palette import CORAL, SNOW, YELLOW

from .drawing import SHADOW, darker, flat, layers, placed, solid
from .motifs import furniture, hands, household
from .shapes import blob, disc, hoop, spoke, star_shape
from .sprite import Sprite, square

FRAME_SIZE = 128  # pixels
ROCKING = 6  # degrees to each side


def pin():
    """Its star shows when a marker has no picture."""
    outline = (disc(96, 94, 82), blob("M58 164L96 222L134 164", 10))
    drawing = layers(flat(SHADOW, *outline, swell=9, opacity=0.15), flat(SNOW, *outline, swell=6),
                     flat(darker(YELLOW, 0.15), *outline, swell=2), flat(YELLOW, *outline),
                     flat(SNOW, disc(96, 94, 72)), flat(YELLOW, star_shape(96, 95, 26)))
    return Sprite(drawing, 192, 240)


def press(is_down):
    if not is_down:
        return placed(hands.pointing_hand(), 56, 56, 0.86)
    return solid(YELLOW, hoop(44, 20, 15, 5)) + placed(hands.pointing_hand(), 55, 54, 0.8)


def sights(radius):
    ticks = (spoke(50, 50, radius - 9, radius + 9, angle, 7) for angle in range(0, 360, 90))
    return solid(CORAL, hoop(50, 50, radius, 8), *ticks) + solid(CORAL, disc(50, 50, 7))


def pouring_milk(drop_height):
    return placed(household.milk_pot(), 44, 34, 0.86, 25) + placed(household.drop(SNOW), 80, drop_height, 0.3)


def dripping_tap(drop_height):
    return household.tap() + placed(household.drop(), 72, drop_height, 0.3)


def washing(side):
    bubbles = ((50 + 32 * side, 66, 0.32), (50 - 33 * side, 26, 0.26),
               (50 + 34 * side, 18, 0.18), (50 - 26 * side, 80, 0.2))
    return placed(hands.open_hand(), 50, 52, 0.92, 8 * side) + layers(
        *(placed(household.soap_bubble(), *spot) for spot in bubbles))


def packs():
    yield "take", (hands.open_hand(), hands.closed_hand())
    yield "interact", (press(False), press(True))
    yield "aim", (sights(36), sights(29))
    yield "milkon", (pouring_milk(72), pouring_milk(84))
    yield "wateron", (dripping_tap(73), dripping_tap(84))
    yield "wash", (washing(1), washing(-1))
    rocking = {"food": household.donut, "kettle": household.kettle, "coffee": household.coffee,
               "toilet": household.toilet, "fire": household.log_fire, "cake": household.cake, "chair": furniture.chair,
               "dog-food": household.dog_bowl, "vacuum": household.vacuum_cleaner}
    for name, motif in rocking.items():
        yield name, [placed(motif(), scale=0.94, turn=turn) for turn in (-ROCKING, ROCKING)]


def sprites():
    yield "markers/pin", pin()
    for name, frames in packs():
        for number, frame in enumerate(frames, 1):
            yield f"markers/{name}-{number}", square(placed(frame, scale=0.94), FRAME_SIZE)
