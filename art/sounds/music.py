"""The theme, the boom box's record and the jingles."""

from .catalogue import LOUD, NORMAL, sound
from .score import Score, key_of

# General MIDI programs and drum keys.
ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, MARIMBA, NYLON_GUITAR, CLEAN_GUITAR = 4, 8, 9, 12, 24, 27
UPRIGHT_BASS, ELECTRIC_BASS, PIZZICATO, HARP, STRINGS = 32, 33, 45, 46, 48
TRUMPET, MUTED_TRUMPET, TUBA, BRASS, CLARINET, FLUTE = 56, 59, 58, 61, 71, 73
KICK, SIDE_STICK, CLAP, CLOSED_HAT, OPEN_HAT, CYMBAL, SHAKER = 36, 37, 39, 42, 46, 49, 70

BAR = 4  # beats

# The bass note, then the notes that are strummed.
CHORDS = {
    "C": "C3 G3 C4 E4", "Dm": "D3 A3 D4 F4", "Em": "E2 G3 B3 E4", "F": "F2 A3 C4 F4", "G": "G2 G3 B3 D4",
    "G7": "G2 B3 D4 F4", "Am": "A2 A3 C4 E4", "D7": "D3 A3 C4 F#4", "Am7": "A1 G3 C4 E4", "Dm7": "D2 A3 C4 F4",
    "Fmaj7": "F2 A3 C4 E4", "Em7": "E2 G3 B3 D4",
}

VERSE_CHORDS = "C Am F G C Am G7 C"
VERSE = """E5 . G5 E5 C5 . D5 E5 | A5 - G5 E5 C5 - . . | F5 . A5 F5 C5 . D5 F5 | G5 - F5 E5 D5 - . . |
           E5 . G5 E5 C5 . D5 E5 | A5 - B5 C6 E5 - . G5 | F5 E5 D5 . B4 . D5 . | C5 - - - . . . ."""
BRIDGE_CHORDS = "F G Em Am Dm C D7 G7"
BRIDGE = """A5 - - G5 A5 - C6 - | B5 - G5 - D5 - - . | G5 - - F5 G5 - B5 - | A5 - E5 - C5 - - . |
            D5 E5 F5 - A5 - F5 - | E5 F5 G5 - C6 - G5 - | F#5 - A5 - D5 - E5 F#5 | G5 - - - F5 - D5 ."""

RECORD_CHORDS = "Am7 Dm7 G C Fmaj7 Dm7 Em7 Em7"
RECORD = """A4 . C5 E5 . E5 D5 C5 | D5 - . A4 . C5 D5 . | B4 . D5 G5 . G5 F5 D5 | E5 - - . . G4 A4 C5 |
            A5 . A5 G5 . E5 C5 . | F5 . F5 E5 . D5 A4 . | B4 D5 E5 G5 . E5 D5 . | E5 - - . . . . ."""


def bars(chords):
    """Each bar's first beat, bass key and chord keys."""
    for index, name in enumerate(chords.split()):
        root, *keys = map(key_of, CHORDS[name].split())
        yield index * BAR, root, keys


def strum(player, beat, keys, length, accent=0):
    for index, key in enumerate(keys):
        player.note(beat + index * 0.025, key, length, accent)


@sound(NORMAL, loops=True)
def theme():
    score = Score(108, swing=0.08)
    guitar, bass = score.player(NYLON_GUITAR, 58, pan=-28), score.player(UPRIGHT_BASS, 78)
    plucks, drums = score.player(PIZZICATO, 48, pan=30), score.drummer(36)
    marimba, flute = score.player(MARIMBA, 88, pan=8), score.player(FLUTE, 64, pan=12)
    celesta, clarinet = score.player(CELESTA, 66, pan=22), score.player(CLARINET, 62, pan=-10)

    form = " ".join((VERSE_CHORDS, BRIDGE_CHORDS) * 2)
    section = 8 * BAR
    for start, root, keys in bars(form):
        bass.note(start, root - 12, 1.2)
        bass.note(start + 2, root - 5, 1.2, accent=-8)
        for beat, accent in ((1, 0), (2.5, -14), (3, 0)):
            strum(guitar, start + beat, keys, 0.45, accent)
        for step in range(8):
            drums.note(start + step / 2, SHAKER, 0.2, accent=-10 * (step % 2))
        if start >= 2 * section:
            drums.note(start + 3, SIDE_STICK, 0.2, accent=6)
            for beat, key in zip((0, 1.5, 2), keys):
                plucks.note(start + beat, key + 12, 0.4)

    marimba.tune(0, VERSE)
    flute.tune(section, BRIDGE)
    marimba.tune(2 * section, VERSE, transpose=-12)
    celesta.tune(2 * section, VERSE)
    clarinet.tune(3 * section, BRIDGE, transpose=-12)
    celesta.tune(3 * section, BRIDGE)
    return score.loop(4 * section)


@sound(NORMAL - 2, loops=True)
def boom_box():
    score = Score(120)
    piano, guitar = score.player(ELECTRIC_PIANO, 66, pan=-25), score.player(CLEAN_GUITAR, 52, pan=30)
    bass, drums = score.player(ELECTRIC_BASS, 88), score.drummer(66)
    marimba, brass = score.player(MARIMBA, 100), score.player(BRASS, 74, pan=10)

    section = 8 * BAR
    for start, root, keys in bars(f"{RECORD_CHORDS} {RECORD_CHORDS}"):
        for beat in range(BAR):
            drums.note(start + beat, KICK, 0.2, accent=20)
            drums.note(start + beat + 0.5, OPEN_HAT if beat == BAR - 1 else CLOSED_HAT, 0.2, accent=-8)
            if beat % 2:
                drums.note(start + beat, CLAP, 0.2)
            bass.note(start + beat, root, 0.4)
            bass.note(start + beat + 0.5, root + 12, 0.3, accent=-10)
            strum(guitar, start + beat + 0.5, [key + 12 for key in keys], 0.15)
        strum(piano, start, keys, 1.2)
        strum(piano, start + 1.5, keys, 1.8)

    marimba.tune(0, RECORD)
    brass.tune(section, RECORD)
    return score.loop(2 * section)


@sound(NORMAL - 2)
def line_completed():
    score = Score(150)
    score.player(GLOCKENSPIEL, 80).tune(0, "G5 C6 -", step=0.25)
    score.player(MARIMBA, 100).tune(0, "G5 C6 -", step=0.25)
    return score.mono()


@sound(LOUD)
def day_passed():
    score = Score(140)
    fanfare = "G4 C5 E5 G5 - E5 A5 - B5 C6 - - - - -"
    score.player(TRUMPET, 85).tune(0, fanfare, step=1 / 3)
    score.player(GLOCKENSPIEL, 75).tune(0, fanfare, step=1 / 3)
    score.player(HARP, 85).tune(3, "C5 E5 G5 C6 E6 G6 C7 -", step=0.125)
    strings = score.player(STRINGS, 85)
    for beat, chord, length in ((1, "C", 1), (2, "F", 1), (3, "C", 2)):
        strum(strings, beat, map(key_of, CHORDS[chord].split()), length)
    score.drummer(55).note(3, CYMBAL, 1)
    return score.mono()


@sound(NORMAL)
def day_failed():
    score = Score(130)
    droop = "G4 - F#4 - F4 - E4 - - - - -"
    score.player(MUTED_TRUMPET, 90).tune(0, droop, step=0.4)
    score.player(TUBA, 75).tune(0, droop, step=0.4, transpose=-24)
    return score.mono()
