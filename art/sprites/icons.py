"""A picture for every wish, toy, need, booster, room, mood and reward."""

from kit.palette import BLUE, CORAL, DENIM, LILAC, MINT, NAVY, ORANGE, PINK, RED, SKY, SNOW, STEEL, TEAL, WHITE, YELLOW

from .drawing import flat, inked, inside, layers, lighter, placed, solid
from .motifs import faces, figures, furniture, household, nursery, tokens
from .shapes import blob, box, disc, tube
from .sprite import icon, square, with_skin_layer

LARGE = 256  # pixels
MOODS = (faces.crying, faces.sad, faces.unsure, faces.smiling, faces.laughing)


def with_badge(main, badge):
    return placed(main, 44, 45, 0.88) + placed(badge, 77, 76, 0.46)


def gleaming(motif):
    return layers(motif, tokens.sparkle(20, 28, 13), tokens.sparkle(82, 24, 9), tokens.sparkle(56, 13, 6))


def booster(motif, color):
    """A medal with a rising arrow, so that a booster is never taken for its need."""
    return layers(
        solid(color, disc(49, 49, 46)),
        flat(lighter(color, 0.65), disc(49, 48, 39)),
        placed(motif, 49, 47, 0.68),
        solid(tokens.GREEN, disc(81, 81, 16)),
        flat(SNOW, tube("M81 89V73M74 79L81 72L88 79", 4.5)),
    )


def flag(design):
    cloth = box(4, 17, 92, 66, 12)
    return flat(STEEL, cloth, swell=1.2) + inside(design, cloth)


def english_flag():
    diagonals, cross = "M4 17L96 83M96 17L4 83", "M50 0V100M0 50H100"
    return flag(layers(flat(NAVY, box(0, 0, 100, 100, 0)),
                       flat(SNOW, tube(diagonals, 13)), flat(RED, tube(diagonals, 4.5)),
                       flat(SNOW, tube(cross, 21)), flat(RED, tube(cross, 12))))


def russian_flag():
    stripes = (flat(color, box(0, 17 + 22 * row, 100, 23, 0)) for row, color in enumerate((SNOW, DENIM, RED)))
    return flag(layers(*stripes))


def alert():
    return solid(CORAL, disc(50, 50, 45)) + flat(SNOW, blob("M46 25H54L52 55H48", 7), disc(50, 73, 6.5))


def video():
    stripes = flat(WHITE, *(blob(f"M{x} 10h10l-8 24h-10") for x in (22, 46, 70)))
    return layers(solid(LILAC, box(7, 16, 86, 70, 14), pattern=flat(NAVY, box(0, 10, 100, 24, 0)) + stripes),
                  inked(SNOW, blob("M42 47L63 59L42 71", 5)))


def wishes():
    return {"pacifier": nursery.pacifier(), "milk-bottle": nursery.bottle(), "pampers": nursery.nappy(),
            "sleep": nursery.moon(), "toy": furniture.toy_corner(), "coffee": household.coffee(),
            "fire": household.log_fire(), "cake": household.cake(), "chat": household.chat(),
            "dog-food": household.dog_bowl(), "clean-carpet": gleaming(household.dog_carpet())}


def toys():
    return {"teddy-bear": nursery.teddy_bear(), "airplane": nursery.airplane(), "rattle": nursery.rattle(),
            "duck": nursery.duck(), "ball": nursery.ball(), "car": nursery.car(),
            "stacking-rings": nursery.stacking_rings()}


def needs():
    return {"hunger": household.donut(),
            "energy": with_badge(household.coffee(), tokens.bolt()),
            "calm": with_badge(figures.mother(), tokens.heart()), "toilet": household.toilet(),
            "hygiene": household.soap(), "husband-mood": figures.coffee_husband(), "guest-mood": figures.chat_guest(),
            "fire": household.log_fire(), "dog-food": with_badge(figures.dog(), placed(household.bone(), turn=-30)),
            "dog-sleep": placed(figures.sleeping_dog(), 44, 58, 0.85) + placed(nursery.snore(), 60, 40, 0.85)}


def boosters():
    medals = {"clean": (gleaming(household.broom()), MINT),
              "dog": (figures.dog(), ORANGE), "guest": (figures.chat_guest(), PINK),
              "hungry": (household.donut(), YELLOW),
              "husband": (figures.coffee_husband(), DENIM), "hygien": (household.soap(), TEAL),
              "pep": (tokens.bolt(), CORAL), "stress": (figures.mother(), LILAC), "toilet": (household.toilet(), SKY)}
    return {name: booster(*medal) for name, medal in medals.items()}


def rooms():
    return {"living-room": furniture.sofa(), "bathroom": furniture.bath(), "playroom": furniture.toy_corner(),
            "lounge": furniture.fireplace(), "hall": with_badge(furniture.door(), figures.dog()),
            "dining-room": furniture.dining_table(), "bedroom": furniture.bed()}


def challenges():
    toss = placed(household.rubbish_bin(), 62, 62, 0.76) + placed(nursery.nappy(), 27, 22, 0.48, -25)
    return {"bottles": placed(nursery.bottle(), 30, 52, 0.82, -35) + placed(nursery.bottle(), 66, 52, 0.92),
            "nappies": toss, "flags": tokens.chequered_flag()}


def signs():
    return {"crystal": tokens.crystal(), "key": tokens.key(), "lock": tokens.padlock(),
            "lock-open": tokens.open_padlock(), "shop": tokens.shopping_bag(), "challenges": tokens.trophy(),
            "video": video(), "house": furniture.house(), "door": furniture.door(), "stopwatch": tokens.stopwatch(),
            "star": tokens.star(), "star-empty": tokens.star(STEEL), "alert": alert(),
            "flag-english": english_flag(), "flag-russian": russian_flag()}


def heaps():
    return {"crystals-few": tokens.few_crystals(), "crystals-many": tokens.many_crystals(),
            "crystals-chest": tokens.crystal_chest()}


def smiley():
    return solid(YELLOW, disc(50, 50, 46)) + placed(faces.cheeks() + faces.laughing(), 50, 39, 1.05)


def babies():
    """Each picture of the baby, as a sprite of the skin that it is drawn with."""
    pictures = {"needs/baby-mood": lambda skin: icon(figures.baby(skin=skin)),
                "boosters/baby": lambda skin: icon(booster(figures.baby(faces.laughing(), skin), BLUE), LARGE)}
    for number, face in enumerate(MOODS, 1):
        pictures[f"moods/mood-{number}"] = lambda skin, face=face: icon(figures.baby(face(), skin), LARGE)
    return pictures


def sprites():
    usual = {"wishes": wishes(), "toys": toys(), "needs": needs(), "icons": signs()}
    large = {"boosters": boosters(), "rooms": rooms(), "challenges": challenges(), "icons": heaps()}
    for folder, motifs in usual.items():
        yield from ((f"{folder}/{name}", icon(motif)) for name, motif in motifs.items())
    for folder, motifs in large.items():
        yield from ((f"{folder}/{name}", icon(motif, LARGE)) for name, motif in motifs.items())
    for name, sprite_of in babies().items():
        yield from with_skin_layer(name, sprite_of)
    yield "icons/smile", square(smiley(), 96)
