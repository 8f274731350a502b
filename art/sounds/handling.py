"""The player's own sounds: buttons and hands."""

from .catalogue import SOFT, sound
from .synthesis import bubble, burst, curve, mix, swept_noise


def whoosh(seconds, *centres):
    return swept_noise(curve(seconds, *centres), 350) * curve(seconds, 0, 1, 0.4, 0)


@sound(SOFT)
def button():
    return mix((0, bubble(620, 0.014)), (0, 0.1 * burst(2000, 6000, 0.001)))


@sound(SOFT)
def take_throw():
    """The hands have one clip for both, so it is a swish with a soft pop in it."""
    return mix((0, 0.3 * whoosh(0.22, 600, 1500, 900)), (0.04, bubble(380, 0.016)))
