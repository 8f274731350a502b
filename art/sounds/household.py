"""The house's machines, furniture, meals and mishaps."""

import numpy as np

from .catalogue import NORMAL, SOFT, sound
from .synthesis import (band, blended, bubble, burst, chance, curve, decay, fade, in_room, mix, noise, scatter, struck,
                        swept_noise, thud, tone, unit, wander, wrapped)

MOTOR_PITCH = 190  # hertz; a whole number of turns fits the loop
VACUUM_LEVEL = SOFT


def knock(pitch, half_life=0.014):
    """Wood on wood."""
    body = struck([pitch * ratio for ratio in (1, 1.6, 2.7, 4.1)], half_life)
    return mix((0, body), (0, 0.3 * burst(500, 4000, 0.003)))


def click(pitch):
    return mix((0, struck((pitch, pitch * 1.7, pitch * 2.9), 0.004)), (0, 0.4 * burst(1500, 8000, 0.0015)))


def buzz(pitch, low, high):
    """A train of sharp pulses heard through a band: a hinge, or worse."""
    return unit(band(tone(pitch, [number**-0.6 for number in range(1, 32)]), low, high))


def crunch(seconds, low, high):
    grains = scatter(seconds, int(seconds * 350), lambda: burst(low, high, 0.002), thinning=1.8)
    return mix((0, grains), (0, 0.8 * thud(140, 0.016)))


@sound()
def door():
    # The hinge starts after 0.3 s, where a closing door starts the clip.
    pitch = curve(0.5, 210, 330, 300, 420) * (1 + 0.05 * wander(0.5, 40))
    hinge = 0.09 * fade(buzz(pitch, 600, 2200), 0.12, 0.2)
    return in_room(mix((0, 0.6 * click(1300)), (0.09, 0.7 * click(900)), (0.31, hinge),
                       (0.8, 0.7 * knock(140, 0.025)), (0.83, 0.5 * click(1100))))


@sound(SOFT)
def cupboard():
    rollers = (noise(0.7, 150, 700) + 0.25 * noise(0.7, 1200, 3000)) * (1 + 0.4 * tone(curve(0.7, 14, 30, 18)))
    return in_room(mix((0, 0.2 * fade(rollers, 0.15, 0.15)), (0.64, knock(210))))


@sound(SOFT)
def teapot():
    steam = 0.06 * noise(0.6, 2500, 7000) * curve(0.6, 0, 1, 0.5, 0.2, 0)
    return in_room(mix((0, click(1500)), (0.05, click(950)), (0.05, 0.25 * struck((820, 1930, 3170), 0.05)),
                       (0.08, steam)))


@sound(SOFT)
def switch():
    return in_room(mix((0, 0.6 * click(1900)), (0.035, click(1200))))


@sound()
def firewoods():
    flare = 0.12 * noise(0.9, 120, 1400) * curve(0.9, 0, 1, 0.6, 0.2, 0)
    return in_room(mix((0, knock(290, 0.02)), (0.11, 0.7 * knock(390)), (0.19, 0.5 * knock(330)), (0.15, flare),
                       (0.25, 0.25 * embers(0.7))))


def embers(seconds):
    return scatter(seconds, int(seconds * 22),
                   lambda: burst(chance.uniform(700, 2500), 8000, chance.uniform(0.0006, 0.003)))


@sound(SOFT - 3, loops=True)
def fire():
    flames = (noise(6.5, 60, 420) + 0.12 * noise(6.5, 1000, 6000)) * (1 + 0.4 * wander(6.5, 5))
    return 0.11 * blended(flames, 6) + wrapped(embers(6), 6)


@sound(SOFT - 3, loops=True)
def typing():
    keys, time = [], 0.05
    for letters in (5, 3, 7, 4, 2, 6, 4):
        for _ in range(letters):
            key = mix((0, click(chance.uniform(1100, 1700))), (0.004, 0.5 * knock(420, 0.005)),
                      (0.055, 0.3 * click(2100)))
            keys.append((time, key * chance.uniform(0.5, 1)))
            time += chance.uniform(0.07, 0.14)
        keys.append((time, knock(300, 0.008)))
        time += chance.uniform(0.15, 0.35)
    return wrapped(in_room(mix(*keys)), time)


def motor(speed):
    return 0.55 * speed * tone(MOTOR_PITCH * speed, (0.8, 0.5, 0.3, 0.2, 0.1, 0.35, 0.05, 0.05, 0.12))


def rushing_air(seconds):
    return 0.6 * noise(seconds, 250, 2600) + 0.15 * noise(seconds, 2500, 7000)


@sound(VACUUM_LEVEL)
def vacuum_start():
    speed = curve(0.9, 0.1, 0.65, 0.93, 1, 1)
    return mix((0, 2 * click(1000)), (0.02, motor(speed) + rushing_air(0.9) * speed**2))


@sound(VACUUM_LEVEL, loops=True)
def vacuum_loop():
    return motor(curve(2, 1)) + blended(rushing_air(2.3), 2)


@sound(VACUUM_LEVEL)
def vacuum_end():
    speed = curve(1.3, 1, 0.6, 0.33, 0.15, 0.02)
    return mix((0, motor(speed) + rushing_air(1.3) * speed**2), (0, 2 * click(800)))


@sound()
def suck():
    slurp = swept_noise(curve(0.3, 450, 900, 2600), 260) * curve(0.3, 0, 0.6, 1, 0)
    return mix((0, 0.3 * slurp), (0.05, 0.3 * scatter(0.2, 10, lambda: click(2200))), (0.26, bubble(520, 0.016)))


@sound(SOFT)
def powder():
    puff = noise(0.3, 1200, 6500) * decay(0.3, 0.045, attack=0.025)
    return mix((0, puff), (0, thud(190, 0.012)), (0.19, 0.8 * puff), (0.19, 0.8 * thud(200, 0.012)))


@sound()
def food():
    chews = [(0.32 + 0.23 * index, crunch(0.11, 500, 2800) * 0.75**index * 0.6) for index in range(3)]
    return mix((0, crunch(0.16, 900, 6000)), *chews)


@sound(NORMAL - 2)
def dog_eat():
    def bite():
        return mix((0, crunch(0.1, 700, 4200)), (0.12, 0.7 * bubble(chance.uniform(450, 750), 0.012)))

    return in_room(mix(*((0.26 * index + chance.uniform(0, 0.05), bite()) for index in range(10))))


@sound()
def dog_food():
    kibble = scatter(0.9, 110, lambda: click(chance.uniform(1300, 3200)), thinning=1.4)
    bowl = scatter(0.8, 16, lambda: struck((760, 1840, 3050), 0.035), thinning=1.6)
    return in_room(mix((0, kibble), (0, 0.3 * bowl)))


def raspberry(seconds, *pitches):
    flapping = curve(seconds, *pitches) * (1 + 0.18 * wander(seconds, 55))
    return fade(buzz(flapping, 120, 800) * (1 + 0.4 * wander(seconds, 35)), 0.015, seconds / 3)


@sound(NORMAL - 2)
def dog_fart():
    return in_room(raspberry(0.32, 120, 105, 130, 210))


@sound()
def mother_fart():
    return in_room(mix((0, raspberry(0.6, 95, 75, 68, 42)), (0.66, 0.7 * raspberry(0.14, 80, 120))))


@sound()
def plate_break():
    def shard():
        return struck(np.sort(chance.uniform(1900, 8500, 3)), chance.uniform(0.008, 0.03))

    shards = scatter(0.6, 45, shard, thinning=2.4)
    return in_room(mix((0, 0.8 * burst(900, 9000, 0.025)), (0, struck((980, 1630, 2710), 0.03)), (0.01, 0.6 * shards)))


@sound(SOFT)
def telephone():
    strikes = [(0.045 * index, struck((1180, 2790) if index % 2 else (1420, 3310), 0.07)) for index in range(16)]
    return in_room(mix(*strikes))
