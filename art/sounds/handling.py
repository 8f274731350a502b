"""The player's own sounds: buttons, coins, hands and feet."""

from .catalogue import FAINT, SOFT, sound
from .synthesis import bubble, burst, curve, in_room, mix, struck, swept_noise, thud


def whoosh(seconds, *centres):
    return swept_noise(curve(seconds, *centres), 350) * curve(seconds, 0, 1, 0.4, 0)


def footstep(pitch):
    """A slipper on floorboards: heel, then toe."""
    return in_room(mix((0, thud(pitch, 0.016)), (0, 0.2 * burst(250, 1400, 0.012)),
                       (0.06, 0.1 * burst(500, 2600, 0.016))))


@sound(SOFT)
def button():
    return mix((0, bubble(620, 0.014)), (0, 0.1 * burst(2000, 6000, 0.001)))


@sound(SOFT - 2)
def coin():
    return mix((0, 0.7 * struck((1976, 3952, 5930), 0.025)), (0.055, struck((2637, 5274, 7900), 0.06)))


@sound(SOFT)
def take_throw():
    """The hands have one clip for both, so it is a swish with a soft pop in it."""
    return mix((0, 0.3 * whoosh(0.22, 600, 1500, 900)), (0.04, bubble(380, 0.016)))


@sound(SOFT)
def take():
    return mix((0, 0.12 * whoosh(0.12, 800, 1800)), (0.03, bubble(400, 0.018)))


@sound(SOFT)
def throw():
    return whoosh(0.32, 600, 1700, 1000, 500)


@sound(FAINT)
def footstep_1():
    return footstep(105)


@sound(FAINT)
def footstep_2():
    return footstep(92)


@sound(FAINT)
def jump():
    return mix((0, footstep(120)), (0.02, 0.2 * whoosh(0.2, 500, 1200)))


@sound(SOFT - 2)
def landing():
    return mix((0, footstep(75)), (0.035, 0.7 * footstep(95)))
