"""The pictures of the lessons' greetings and of the end of a day."""

from kit.palette import BLUSH, BUTTER, LAVENDER, SEAFOAM, SKIN, SKY, SNOW

from .drawing import darker, flat, inside, layers, lighter, placed, sticker
from .motifs import faces, figures, furniture, household, tokens
from .shapes import disc, oval
from .sprite import icon, square, with_skin_layer

GREETING_SIZE = 384  # pixels
ENDING_SIZE = 448


def greeting(color, portrait, left, right):
    """Somebody in a round window, between two things that the day is about."""
    window = disc(50, 47, 41)
    dots = (disc(x + y % 24 / 2, y, 1.8) for x in range(6, 100, 12) for y in range(12, 90, 12))
    return square(layers(
        sticker(flat(darker(color, 0.12), window, swell=1) + flat(color, window)),
        inside(flat(lighter(color, 0.6), *dots) + placed(portrait, 50, 50, 0.82), window),
        placed(sticker(left), 19, 78, 0.34, -8),
        placed(sticker(right), 81, 78, 0.34, 8),
        tokens.sparkle(10, 16, 4.5),
        tokens.sparkle(90, 20, 3.5),
    ), GREETING_SIZE)


def greetings():
    mother = figures.mother_bust(faces.smiling())
    dog, sleepy_dog = figures.dog_bust(figures.dog()), figures.dog_bust(figures.sleeping_dog())
    return {
        "day-8": (SEAFOAM, mother, household.soap(), household.drop()),
        "day-21": (BUTTER, figures.fireplace_husband_bust(), furniture.fireplace(), household.log_fire()),
        "day-25": (SEAFOAM, figures.coffee_husband_bust(), household.kettle(), household.coffee()),
        "day-32": (SEAFOAM, dog, household.dog_bowl(), household.bone()),
        "day-35": (LAVENDER, sleepy_dog, household.dog_carpet(), household.vacuum_cleaner()),
        "day-41": (SKY, figures.chat_guest_bust(), household.chat(), furniture.chair()),
        "day-48": (BLUSH, figures.dinner_guest_bust(), household.cake(), household.coffee()),
    }


def happy_baby(skin=SKIN):
    return layers(figures.sitting_baby(faces.laughing(), "M34 60L17 50", skin),
                  placed(tokens.heart(), 10, 24, 0.2, -18), placed(tokens.star(), 90, 22, 0.22, 15),
                  tokens.sparkle(91, 68, 5), tokens.sparkle(8, 67, 4))


def crying_baby(skin=SKIN):
    tears = (placed(household.drop(), *spot)
             for spot in ((15, 36, 0.13, 70), (9, 50, 0.1, 40), (85, 36, 0.13, -70), (91, 50, 0.1, -40)))
    puddle = flat(SKY, oval(50, 93, 46, 6)) + flat(SNOW, oval(84, 94, 5, 1))
    return layers(puddle, figures.sitting_baby(faces.crying(), "M34 61L23 72", skin), *tears)


def sprites():
    for name, parts in greetings().items():
        yield f"greetings/{name}", greeting(*parts)
    for name, baby in (("happy", happy_baby), ("crying", crying_baby)):
        yield from with_skin_layer(f"endings/baby-{name}", lambda skin, baby=baby: icon(baby(skin), ENDING_SIZE))
