"""Everything that pours, gurgles or splashes."""

from .catalogue import NORMAL, SOFT, sound
from .synthesis import (blended, bubble, burst, chance, curve, fade, in_room, mix, noise, samples, scatter, swept_noise,
                        thud, unit, wander, wrapped)


def stream(seconds, lowest, highest, hiss):
    """Running water is hundreds of bubbles a second over a little spray."""

    def grain():
        frequency = lowest * (highest / lowest) ** chance.uniform()
        return bubble(frequency, 6 / frequency) * (lowest / frequency) ** 0.5

    bubbles = unit(scatter(seconds, int(seconds * 320), grain))[: samples(seconds)]
    return bubbles + hiss * noise(seconds, 1500, 8000) * (1 + 0.4 * wander(seconds, 25))


@sound(SOFT, loops=True)
def tap_running():
    return blended(stream(3.4, 600, 5000, hiss=0.9) + 0.4 * noise(3.4, 250, 1200), 3)


@sound(NORMAL - 2)
def water_in():
    seconds = 2.6
    shrinking_hollow = swept_noise(curve(seconds, 420, 560, 820, 1350), 45)
    return fade(stream(seconds, 450, 3200, hiss=0.25) + 0.8 * shrinking_hollow, 0.06, 0.4)


@sound(SOFT)
def pee():
    seconds = 3.2
    return in_room(stream(seconds, 900, 4200, hiss=0.2) * curve(seconds, 0, 1, 1, 0.9, 1, 0.7, 0.2, 0.5, 0), 0.3)


@sound(loops=True)
def drinking():
    def gulp(pitch):
        return mix((0, 0.15 * burst(900, 2500, 0.004)), (0.02, 0.6 * thud(pitch * 0.6, 0.02)),
                   (0.08, bubble(pitch, 0.03)), (0.17, 0.45 * bubble(pitch * 1.7, 0.016)))

    gulps = [(0.05 + 0.5 * index, gulp(pitch)) for index, pitch in enumerate((230, 255, 220, 245))]
    return wrapped(mix(*gulps), 2)


@sound(SOFT)
def splat():
    drops = scatter(0.3, 14, lambda: bubble(chance.uniform(500, 1800), 0.008), thinning=2)
    return in_room(mix((0, 0.5 * burst(400, 3500, 0.025)), (0, thud(130, 0.02)), (0.02, drops)))


@sound()
def logo():
    spray = scatter(0.45, 12, lambda: bubble(chance.uniform(900, 2600), 0.012), thinning=1.5)
    return in_room(mix((0, 0.3 * burst(800, 5000, 0.003)), (0, bubble(420, 0.028)), (0.07, 0.35 * spray)), 0.25)
