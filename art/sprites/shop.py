"""The looks that the shop sells, in the order of its slots."""

from kit.palette import LAVENDER, PLUM, SKIN, WALNUT

from .drawing import flat, placed, solid
from .motifs import faces, figures
from .shapes import disc, oval, tube
from .sprite import icon
from .symbols import QUESTION

SKINS = (SKIN, "#ffe6d6", "#f0bd8e", "#d69c6e", "#b57c56", "#8f5d40")
EYES = ("#58a0dc", "#8a5530", "#54a574", "#8e9aab", "#d69a35", "#9a6cd4")
HAIR_COLORS = ("#a86c3e", "#f2cd72", "#3a3038", "#e0743c", "#f79ac0", "#7db8ee")
HAIR_STYLES = (figures.kiss_curl, figures.pigtails, figures.curls, figures.crest, figures.bob, figures.topknot)


def eye_sample(iris):
    brow = flat(WALNUT, tube("M30 20Q50 9 70 20", 4.5))
    return solid(SKIN, disc(50, 50, 47)) + brow + placed(faces.eye(iris), 50, 57, 0.66)


def unknown():
    silhouette = solid(LAVENDER, oval(50, 55, 37, 35), disc(12, 59, 7), disc(88, 59, 7))
    return silhouette + figures.curl(LAVENDER) + placed(flat(PLUM, *QUESTION), 50, 59, 0.55)


def sprites():
    pages = {
        "skin": [figures.baby(skin=skin) for skin in SKINS],
        "eyes": [eye_sample(iris) for iris in EYES],
        "hair-color": [figures.baby(hair=figures.kiss_curl(color)) for color in HAIR_COLORS],
        "hair-style": [figures.baby(hair=style(WALNUT)) for style in HAIR_STYLES],
    }
    for page, motifs in pages.items():
        for slot, motif in enumerate(motifs):
            yield f"shop/{page}-{slot}", icon(motif)
    yield "shop/unknown", icon(unknown())
