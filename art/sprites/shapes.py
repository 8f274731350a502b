"""Outlines without paint. x runs right and y down; angles are degrees, clockwise from the right."""

import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Shape:
    """An SVG path. `thickness` swells it on all sides, which also rounds its corners."""

    path: str
    thickness: float = 0
    filled: bool = True


def blob(path, rounding=0):
    return Shape(path + "Z", rounding)


def tube(path, thickness):
    return Shape(path, thickness, filled=False)


def oval(x, y, half_width, half_height):
    arc = f"a{half_width} {half_height} 0 1 0"
    return blob(f"M{x - half_width} {y}{arc} {2 * half_width} 0{arc} {-2 * half_width} 0")


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def hoop(x, y, radius, thickness):
    return tube(disc(x, y, radius).path, thickness)


def box(left, top, width, height, radius):
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return blob(f"M{left + radius} {top}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
                f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}")


def around(x, y, radius, angle):
    """The point at that distance and angle."""
    turn = math.radians(angle)
    return round(x + radius * math.cos(turn), 2), round(y + radius * math.sin(turn), 2)


def through(*points):
    """The path of straight lines through the points."""
    return "M" + " ".join(f"{x} {y}" for x, y in points)


def spoke(x, y, inner, outer, angle, thickness):
    return tube(through(around(x, y, inner, angle), around(x, y, outer, angle)), thickness)


def star_shape(x, y, radius, points=5, waist=0.52):
    corners = [around(x, y, radius * 0.86 * (waist if index % 2 else 1), index * 180 / points - 90)
               for index in range(2 * points)]
    return blob(through(*corners), radius * 0.28)


def twinkle(x, y, radius):
    """A four-pointed glint."""
    bend = f"Q{x} {y}"
    return blob(f"M{x} {y - radius}{bend} {x + radius} {y}{bend} {x} {y + radius}{bend} {x - radius} {y}"
                f"{bend} {x} {y - radius}", radius * 0.16)
