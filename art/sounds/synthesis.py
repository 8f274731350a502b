"""Building blocks of the effects. Times are seconds, frequencies hertz, waves arrays of floats."""

import numpy as np
from scipy import signal
from scipy.interpolate import PchipInterpolator

RATE = 44100

chance = np.random.RandomState()


def reseed(seed):
    """Every sound has its own seed, so remaking one leaves the others the same."""
    chance.seed(seed)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Passes smoothly through values spread evenly over the time."""
    if len(values) == 1:
        values *= 2
    return PchipInterpolator(np.linspace(0, seconds, len(values)), values)(clock(seconds))


def wander(seconds, changes_per_second):
    """Drifts at random between -1 and 1."""
    return curve(seconds, *chance.uniform(-1, 1, int(seconds * changes_per_second) + 2))


def decay(seconds, half_life, attack=0.001):
    time = clock(seconds)
    return fade(0.5 ** (time / half_life), attack, seconds / 5)


def fade(wave, rise, fall):
    time = np.arange(len(wave)) / RATE
    ramp = np.clip(time / rise, 0, 1) * np.clip(time[::-1] / fall, 0, 1)
    return (wave.T * np.sin(ramp * np.pi / 2) ** 2).T


def unit(wave):
    """Scales to a mean power of 1, so that layers mix by plain weights."""
    return wave / np.sqrt(np.mean(wave**2))


def phase_of(frequency):
    return 2 * np.pi * np.cumsum(frequency) / RATE


def tone(frequency, harmonics=(1,)):
    """A pitched wave that follows a curve of frequencies."""
    phase = phase_of(frequency)
    return sum(weight * np.sin(number * phase) for number, weight in enumerate(harmonics, 1))


def band(wave, low, high, order=2):
    return signal.sosfilt(signal.butter(order, (low, high), "bandpass", fs=RATE, output="sos"), wave)


def noise(seconds, low, high):
    return unit(band(chance.standard_normal(samples(seconds)), low, high))


def swept_noise(centre, width):
    """A band of noise whose middle follows a curve of frequencies."""
    return unit(noise(len(centre) / RATE, 10, width) * tone(centre))


def burst(low, high, half_life):
    """A click, tap or puff of noise."""
    seconds = half_life * 10
    return noise(seconds, low, high) * decay(seconds, half_life, attack=0.0005)


def struck(frequencies, half_life):
    """A body ringing at its own frequencies; the higher ones die first."""
    seconds = half_life * 10
    wave = 0
    for rank, frequency in enumerate(frequencies):
        damping = 1 + 0.4 * rank
        wave = wave + tone(curve(seconds, frequency)) * decay(seconds, half_life / damping) / damping
    return wave


def thud(frequency, half_life):
    seconds = half_life * 8
    pitch = frequency * (1 + decay(seconds, half_life / 2))
    return tone(pitch, (1, 0.4, 0.15)) * decay(seconds, half_life, attack=0.003)


def bubble(frequency, half_life):
    """Air caught in water rings, and rises in pitch as it nears the surface."""
    seconds = half_life * 7
    return tone(curve(seconds, frequency, frequency * 1.9)) * decay(seconds, half_life)


def mix(*layers, seconds=0):
    """Adds up layers of (start, wave); the result lasts at least `seconds`."""
    ends = [samples(start) + len(wave) for start, wave in layers]
    total = np.zeros(max(samples(seconds), *ends))
    for (_, wave), end in zip(layers, ends):
        total[end - len(wave) : end] += wave
    return total


def scatter(seconds, count, grain, thinning=1.0):
    """Grains at random times and strengths; thinning above 1 crowds them at the start."""
    starts = seconds * chance.uniform(size=count) ** thinning
    return mix(*((start, grain() * chance.uniform(0.4, 1) ** 2) for start in starts), seconds=seconds)


def in_room(wave, wetness=0.12):
    """Adds the short echo of a furnished room."""
    echo = burst(200, 5000, 0.035)
    return mix((0, wave), (0.012, signal.fftconvolve(wave, echo / np.linalg.norm(echo)) * wetness))


def wrapped(wave, seconds):
    """Makes a loop of separate events: what rings past the end is added to the start."""
    length = samples(seconds)
    padding = [(0, -len(wave) % length)] + [(0, 0)] * (wave.ndim - 1)
    return np.pad(wave, padding).reshape(-1, length, *wave.shape[1:]).sum(axis=0)


def blended(wave, seconds):
    """Makes a loop of steady noise: what runs past the end is cross-faded into the start."""
    loop, extra = np.split(wave.copy(), [samples(seconds)])
    turn = np.linspace(0, np.pi / 2, len(extra))
    loop[: len(extra)] = loop[: len(extra)] * np.sin(turn) + extra * np.cos(turn)
    return loop
