"""A small score that is written as MIDI and played by FluidSynth."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .synthesis import RATE, chance, wrapped

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 480
RING_OUT = 3  # seconds
DRUM_CHANNEL = 9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
PAN, REVERB = 10, 91
SET_TEMPO, END_OF_TRACK = b"\xff\x51\x03", b"\xff\x2f\x00"


def key_of(name):
    """The MIDI key of a note such as "C4", "F#5" or "Bb3"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name.count("b")


def variable_length(number):
    encoded = [number & 0x7F]
    while number := number >> 7:
        encoded.insert(0, number & 0x7F | 0x80)
    return bytes(encoded)


class Player:
    """One instrument of a score. Times and lengths are beats."""

    def __init__(self, score, channel, strength):
        self.score, self.channel, self.strength = score, channel, strength

    def note(self, beat, key, length, accent=0):
        strength = self.strength + accent + chance.randint(-4, 5)
        self.score.add(beat, NOTE_ON | self.channel, key, strength)
        self.score.add(beat + length * 0.95, NOTE_OFF | self.channel, key, 0)

    def tune(self, beat, text, step=0.5, transpose=0):
        """Plays words of one step each: a note, "-" to hold it, "." to rest. Bar lines are for the eye."""
        words = text.replace("|", " ").split()
        for index, word in enumerate(words):
            if word in "-.":
                continue
            held = next(count for count, later in enumerate([*words[index + 1 :], "."]) if later != "-")
            self.note(beat + index * step, key_of(word) + transpose, (held + 1) * step)


class Score:
    """Timed events for several players. `swing` delays the off-beats by that part of a beat."""

    def __init__(self, beats_per_minute, swing=0.0):
        self.beat_seconds = 60 / beats_per_minute
        self.swing = swing
        self.events = []
        self.channels = 0

    def player(self, program, strength, pan=0):
        channel = self.channels
        self.channels += 1
        self.add(0, PROGRAM | channel, program)
        self.add(0, CONTROL | channel, PAN, 64 + pan)
        self.add(0, CONTROL | channel, REVERB, 55)
        return Player(self, channel, strength)

    def drummer(self, strength):
        return Player(self, DRUM_CHANNEL, strength)

    def add(self, beat, *message):
        swung = beat // 1 + np.interp(beat % 1, (0, 0.5, 1), (0, 0.5 + self.swing, 1))
        self.events.append((round(swung * TICKS_PER_BEAT), bytes(message)))

    def midi(self):
        track = b"\0" + SET_TEMPO + round(self.beat_seconds * 1e6).to_bytes(3, "big")
        now = 0
        for tick, message in sorted(self.events, key=lambda event: event[0]):
            track += variable_length(tick - now) + message
            now = tick
        silence = variable_length(round(RING_OUT / self.beat_seconds * TICKS_PER_BEAT))
        track += silence + bytes((NOTE_OFF, 0, 0)) + b"\0" + END_OF_TRACK
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track

    def stereo(self):
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self.midi())
            output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
            subprocess.run(["fluidsynth", "-niq", "--chorus=0", *output, SOUND_FONT, midi], check=True)
            return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)

    def mono(self):
        return self.stereo().mean(axis=1)

    def loop(self, beats):
        return wrapped(self.stereo(), beats * self.beat_seconds)
