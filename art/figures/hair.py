"""Hair styles, sculpted on a skull of any size. They come out white, to be toned afterwards."""

import numpy as np

from figures import colors
from figures.casting import cast, exposed, shaded
from figures.clay import Clay
from kit import maths


class Hairdresser:
    """Adds hair to one head. Places are degrees round from the nose and up from the ears; sizes are skull radii."""

    def __init__(self, centre, radii):
        self.centre = np.asarray(centre, float)
        self.radii = np.asarray(radii, float)
        self.size = self.radii.mean()
        self.hair = Clay(blend=0.07 * self.size, bone="Head")

    def spot(self, around, up, lift=0.0):
        """The point that far above the scalp."""
        return self.centre + maths.rotation((-up, around, 0)).apply((0, 0, 1)) * (self.radii + lift * self.size)

    def cap(self, thickness, hairline=0.58):
        """Covers the scalp, from a height on the forehead down to the nape."""
        self.hair.ball(self.centre, self.radii + thickness * self.size)
        self.hair.trim(self.centre + np.array([0, hairline, 0.85]) * self.size, (0, -1, 0.72), 0.1 * self.size)

    def lock(self, places, thickness, root=0.75, blend=0.05):
        """A lock through (around, up, lift) places, which swells and then runs to a point."""
        path = [self.spot(*place) for place in maths.rounded(places, 2)]
        self.strand(path, thickness, root, blend)

    def strand(self, path, thickness, root=0.75, blend=0.05):
        """The same through points of the model."""
        swell = np.interp(np.linspace(0, 1, len(path)), (0, 0.35, 0.7, 1), (root, 1, 0.75, 0.22))
        self.hair.lock(path, swell * thickness * self.size, blend=blend * self.size)

    def puff(self, around, up, lift, radius, blend=0.04):
        """A ball of hair."""
        self.hair.ball(self.spot(around, up, lift), radius * self.size, blend=blend * self.size)

    def fringe(self, arounds, sweep, end, thickness=0.17):
        """Locks that fall from the crown onto the forehead."""
        for around in arounds:
            self.lock([(around * 0.7, 78, -0.02), (around, 50, 0.05), (around + sweep, end, 0.02)], thickness)

    def finished(self, head, triangles):
        """The mesh, without what lies inside the head."""
        mesh = exposed(cast(self.hair, triangles), head)
        return shaded(mesh, [self.hair, head], 0.22 * self.size, colors.HAIR_SHADE)


def kiss_curl(dresser):
    dresser.cap(0.05, hairline=0.66)
    dresser.fringe((-24, 0, 24), sweep=14, end=33, thickness=0.12)
    for around in (-74, -50, 58, 78, 160, 180, 200):
        hairline = np.interp(abs(around), (50, 78, 160), (26, 6, -48))
        dresser.lock([(around, hairline + 34, -0.05), (around, hairline + 14, 0.02), (around + 6, hairline, 0)], 0.11)
    turn = np.linspace(0, 1, 16)
    spiral = np.column_stack([-np.cos(turn * 6.6), np.sin(turn * 6.6), 0 * turn]) * (0.24 - 0.15 * turn)[:, None]
    rise = np.outer(turn, (0, 0.2, 0.06))
    dresser.strand(dresser.spot(0, 76, 0.02) + (spiral + rise + (0.14, 0, 0)) * dresser.size, 0.09, root=1.2)


def pigtails(dresser):
    dresser.cap(0.07)
    for sign in (-1, 1):
        dresser.lock([(sign * 5, 66, 0), (sign * 22, 38, 0.05), (sign * 68, 14, 0)], 0.17)
        dresser.puff(sign * 98, 33, 0.12, 0.14)
        for around in (86, 108):
            places = [(98, 34, 0.24), (around, 34, 0.68), (around, 8, 0.68), (around, -12, 0.62)]
            dresser.lock(np.multiply(places, (sign, 1, 1)), 0.2, root=0.45, blend=0.03)


def curls(dresser):
    dresser.cap(0.1, hairline=0.62)
    rows = ((90, 0, 0, 1), (64, 25, 335, 7), (41, 0, 330, 12), (16, 70, 290, 8), (-10, 118, 242, 5))
    for up, first, last, count in rows:
        for around in np.linspace(first, last, count):
            dresser.puff(around, up + 3 * np.sin(around), 0.08, 0.245, blend=0.03)


def crest(dresser):
    dresser.cap(0.04, hairline=0.68)
    for up in range(44, 170, 22):
        dresser.lock([(0, up, -0.04), (0, up + 1, 0.26), (up % 3 * 5 - 5, up + 11, 0.52)], 0.19, root=1.15)


def bob(dresser):
    dresser.cap(0.11)
    dresser.fringe((-36, -12, 12, 36), sweep=0, end=25)
    for around in np.linspace(68, 292, 9):
        places = [(around, 55, -0.04), (around, 5, 0.1), (around, -28, 0.22), (around, -44, 0.08)]
        dresser.lock(places, 0.26, blend=0.08)


def topknot(dresser):
    dresser.cap(0.06)
    for sign in (-1, 1):
        dresser.lock([(sign * 8, 62, 0), (sign * 26, 36, 0.04), (sign * 66, 18, 0.02), (sign * 74, -10, 0.03)], 0.13)
    dresser.puff(0, 88, 0.3, 0.31, blend=0.02)
    for around in range(0, 360, 72):
        dresser.puff(around, 81, 0.26, 0.22, blend=0.02)


def side_parting(dresser):
    dresser.cap(0.08, hairline=0.66)
    dresser.lock([(-34, 52, -0.04), (-8, 50, 0.1), (26, 36, 0.09), (60, 22, 0.02)], 0.2)
    dresser.lock([(-52, 62, -0.06), (-5, 72, 0.04), (52, 52, 0.06), (80, 28, 0.05)], 0.22, blend=0.08)
    dresser.lock([(-44, 50, -0.04), (-54, 36, 0.05), (-72, 20, 0.03)], 0.15)
    _sideburns(dresser)


def quiff(dresser):
    dresser.cap(0.09, hairline=0.66)
    for around, lift in ((-42, 0.08), (-18, 0.16), (8, 0.2), (34, 0.14)):
        places = [(around - 6, 42, -0.06), (around, 47, lift), (around + 30, 56, lift + 0.06)]
        dresser.lock(places, 0.21, blend=0.07)
    _sideburns(dresser)


def tonsure(dresser):
    for around in np.linspace(80, 280, 9):
        dresser.puff(around, 20 - 16 * np.sin(np.radians(around / 2)) ** 8, -0.03, 0.24, blend=0.08)
        if 110 < around < 250:
            dresser.puff(around, -16, -0.05, 0.22, blend=0.08)


def _sideburns(dresser):
    for sign in (-1, 1):
        dresser.lock([(sign * 80, 28, 0), (sign * 77, 6, 0), (sign * 75, -14, 0)], 0.11)
