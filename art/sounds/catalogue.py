"""The list of sounds, and the levelling and encoding that they all share."""

import subprocess
import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy.ndimage import uniform_filter1d

from .synthesis import RATE, fade, reseed, samples

PEAK_LIMIT = 0.8  # leaves room for the encoder's overshoot
LOUDNESS_WINDOW = 0.15  # seconds
SILENCE = 0.001  # of the peak
VORBIS_QUALITY = 3

# Decibels below full scale of a sound's loudest moment.
LOUD, NORMAL, SOFT, FAINT = -15, -18, -23, -30

CATALOGUE = {}


@dataclass
class Sound:
    """A recipe for samples, with the loudness that it is brought to."""

    make: Callable[[], np.ndarray]
    level: float
    loops: bool

    def write(self, path):
        reseed(zlib.crc32(path.stem.encode()))
        wave = self.make()
        if not self.loops:
            wave = fade(trimmed(wave), 0.001, 0.02)
        encode(levelled(wave, self.level), path)


def sound(level=NORMAL, loops=False):
    """Lists the decorated recipe under its own name, with hyphens for underscores."""

    def register(make):
        CATALOGUE[make.__name__.replace("_", "-")] = Sound(make, level, loops)
        return make

    return register


def as_mono(wave):
    return wave if wave.ndim == 1 else wave.mean(axis=1)


def trimmed(wave):
    size = np.abs(as_mono(wave))
    return wave[: np.flatnonzero(size > SILENCE * size.max())[-1] + 1]


def levelled(wave, level):
    power = uniform_filter1d(as_mono(wave) ** 2, samples(LOUDNESS_WINDOW), mode="constant")
    gain = 10 ** (level / 20) / np.sqrt(power.max())
    return wave * min(gain, PEAK_LIMIT / np.abs(wave).max())


def encode(wave, path):
    raw = ["--raw", f"--raw-chan={wave.ndim}", f"--raw-rate={RATE}"]
    command = ["oggenc", "--quiet", "--serial=1", f"--quality={VORBIS_QUALITY}", *raw, "-o", path, "-"]
    subprocess.run(command, input=(wave * 32767).astype("<i2").tobytes(), check=True)
