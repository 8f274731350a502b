"""Eyes, brows and mouths, laid out for a head whose middle is (50, 54)."""

from kit.palette import BLUE, COCOA, CORAL, DENIM, INK, PINK, SNOW

from ..drawing import both_sides, flat, inked, inside, layers, lighter, placed, shine
from ..shapes import blob, disc, oval, tube

MOUTH = "#8f3340"
BROW = "#6b4028"


def eye(iris):
    """One open eye as a motif of its own."""
    white = oval(50, 50, 40, 44)
    ball = flat(iris, disc(50, 53, 34)) + flat(lighter(iris, 0.35), oval(50, 72, 20, 12))
    return layers(
        flat(SNOW, white),
        inside(ball + flat(INK, disc(50, 51, 20)), white),
        flat(COCOA, tube("M9 48C10 -6 90 -6 91 48", 9)),
        shine(disc(38, 37, 10), disc(63, 63, 5), opacity=1),
    )


def open_eyes(iris):
    return placed(eye(iris), 35, 56, 0.19) + placed(eye(iris), 65, 56, 0.19)


def strokes(path, color=COCOA, thickness=2.6):
    return both_sides(flat(color, tube(path, thickness)))


def brows(path="M29 43Q34 39 40 42"):
    return strokes(path, BROW, 2)


def worried_brows():
    return brows("M28 45Q36 45 41 40")


def lips(path):
    return flat(MOUTH, tube(path, 2.4))


def open_mouth(path, tongue_height):
    mouth = blob(path, 2)
    tongue_and_teeth = flat(PINK, oval(50, tongue_height, 7, 5)) + flat(SNOW, tube("M47 69h6", 4))
    return flat(MOUTH, mouth) + inside(tongue_and_teeth, mouth)


def cheeks():
    return both_sides(flat(CORAL, oval(26, 68, 6.5, 4.5), opacity=0.4))


def smiling(iris=DENIM):
    return open_eyes(iris) + brows() + open_mouth("M43 72Q50 74 57 72Q55 79 50 79Q45 79 43 72", 80)


def laughing():
    return strokes("M28 58Q35 49 42 58") + brows() + open_mouth("M39 69H61Q60 83 50 83Q40 83 39 69", 82)


def unsure():
    return open_eyes(DENIM) + brows("M29 42H40") + lips("M44 76H56")


def sad():
    return open_eyes(DENIM) + worried_brows() + lips("M43 78Q50 70 57 78")


def crying():
    tears = both_sides(inked(BLUE, blob("M28 61Q20 72 22 77Q27 82 30 76Q31 70 28 61")))
    return layers(strokes("M28 51L41 56L28 59"), worried_brows(), tears,
                  open_mouth("M38 81Q38 67 50 67Q62 67 62 81Q50 84 38 81", 83))


def serene():
    return strokes("M28 55Q35 62 42 55M28 55l-2.5 -1") + brows() + lips("M43 73Q50 79 57 73")
