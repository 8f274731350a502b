"""A formant voice: harmonics of a pitch, shaped by the resonances of a moving mouth."""

from dataclasses import dataclass

import numpy as np

from .synthesis import band, chance, curve, fade, mix, phase_of, unit, wander

HIGHEST_HARMONIC = 8000  # hertz

# The first three resonances of a man's mouth in hertz, then how far it is open.
MOUTH_SHAPES = {
    "a": (750, 1200, 2550, 1.0),
    "A": (690, 1650, 2450, 1.0),  # as in "cat"
    "e": (520, 1850, 2500, 0.9),
    "i": (290, 2250, 2950, 0.65),
    "o": (500, 860, 2450, 0.9),
    "u": (320, 800, 2300, 0.65),
    "@": (520, 1400, 2450, 0.85),  # as in "uh"
    "w": (290, 620, 2200, 0.35),
    "l": (340, 1200, 2750, 0.45),
    "r": (380, 1100, 1600, 0.55),
    "m": (240, 1000, 2200, 0.3),
    "n": (250, 1550, 2600, 0.3),
    "b": (220, 800, 2200, 0.06),
    "d": (220, 1700, 2650, 0.06),
    "g": (220, 1900, 2250, 0.06),
}
BANDWIDTHS = (90, 110, 170, 260)  # hertz
FOURTH_RESONANCE = 3500  # hertz


@dataclass(frozen=True)
class Throat:
    """One speaker. A smaller throat has a larger `scale`; `softness` dulls the upper harmonics."""

    scale: float
    softness: float = 1.3
    breath: float = 0.05
    rasp: float = 0.0
    tremble: float = 0.0

    def say(self, shapes, seconds, *pitches):
        """One breath that glides through mouth shapes and pitches."""
        *resonances, opening = (curve(seconds, *track) for track in zip(*map(MOUTH_SHAPES.get, shapes)))
        resonances = [track * self.scale for track in (*resonances, FOURTH_RESONANCE)]
        quaver = np.sin(phase_of(7.5 + 2 * wander(seconds, 4)))
        pitch = curve(seconds, *pitches) * (1 + self.tremble * quaver + 0.012 * wander(seconds, 60))
        phase = phase_of(pitch)

        # A strained voice makes every other pulse weaker.
        strain = 1 + self.rasp * np.sin(phase / 2) * (0.6 + 0.4 * wander(seconds, 12))
        voiced = self.harmonics(pitch, phase, resonances) * strain
        air = self.air(resonances, len(phase)) * (1 + 0.6 * np.sin(phase))
        loudness = opening * (1 + 0.08 * wander(seconds, 30) + 4 * self.tremble * quaver)
        return fade((voiced + self.breath * air) * loudness, min(0.04, seconds / 6), seconds / 3)

    def harmonics(self, pitch, phase, resonances):
        wave, power = 0, 0
        for number in range(1, int(HIGHEST_HARMONIC / pitch.max())):
            frequency = number * pitch
            gain = number**-self.softness
            for centre, width in zip(resonances, BANDWIDTHS):
                spread = width * self.scale * frequency
                gain = gain * centre**2 / np.hypot(centre**2 - frequency**2, spread)
            wave = wave + gain * np.sin(number * phase + number**2 * 0.08)
            power = power + gain**2
        return wave / np.sqrt(power / 2)

    @staticmethod
    def air(resonances, length):
        hiss = chance.standard_normal(length)
        return unit(sum(band(hiss, 0.85 * np.mean(track), 1.15 * np.mean(track)) for track in resonances[:3]))


def phrase(*parts):
    """Joins breaths and the pauses (numbers of seconds) between them."""
    return np.concatenate([part if isinstance(part, np.ndarray) else mix((part, np.zeros(0))) for part in parts])
