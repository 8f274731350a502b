"""Helpers for loose things: whatever is lit by the game as it moves, rather than baked into a room."""

import numpy as np

from kit import blender
from kit.mesh import merge
from kit.node import GLOSSY, Node
from kit.shapes import ORIGIN, circle_outline, flat, lathe

# Turns for shapes that are made facing +z, and for shapes that are spun about y.
FACE_UP = (-90, 0, 0)
AXIS_FORWARD = (90, 0, 0)
AXIS_ACROSS = (0, 0, -90)

_SHADE = "#c2a9b4"
_SHADE_REACH = 0.25  # of a thing's diagonal


def shaded(*parts):
    """One mesh with a little shade in its creases."""
    mesh = merge(parts)
    low, high = mesh.bounds()
    return blender.occluded(mesh, np.linalg.norm(high - low) * _SHADE_REACH, _SHADE)


def thing(name, *parts, material=GLOSSY):
    """A root with all the parts in one child called Mesh, which is one draw call."""
    return Node(name).add(Node("Mesh", shaded(parts), material))


def banded(bands, at=ORIGIN, turn=ORIGIN, sides=16):
    """A lathe in several colours: each (colour, points) band carries on where the one before it ended."""
    meshes, joint = [], []
    for color, points in bands:
        meshes.append(lathe(joint + list(points), color, sides=sides))
        joint = [points[-1]]
    return merge(meshes).placed(at, turn)


def dot(radius, color, at=ORIGIN, turn=ORIGIN, steps=8):
    """A flat spot that faces +z."""
    return flat(circle_outline(radius, steps), color, at, turn)


def wrapped(picture, radius, bearing=0):
    """A picture made round z = 0, bent onto an upright drum and moved round it by `bearing` degrees."""
    def bend(points):
        angle, reach = points[:, 0] / radius, points[:, 2] + radius
        return np.column_stack([np.sin(angle) * reach, points[:, 1], np.cos(angle) * reach])
    return merge(picture).warped(bend).placed(turn=(0, bearing, 0))


def around(part, count, start=0):
    """Copies spread evenly about y."""
    return merge([merge(part).placed(turn=(0, start + 360 * index / count, 0)) for index in range(count)])


def grounded(*parts):
    """Moved up or down so that it rests on y = 0."""
    mesh = merge(parts)
    return mesh.placed((0, -mesh.bounds()[0][1], 0))


def wavy_outline(radius, lobes, depth, steps=24, phase=0.0):
    """A circle whose edge swells `lobes` times by the fraction `depth`."""
    angle = np.linspace(0, 2 * np.pi, steps, endpoint=False)
    return circle_outline(radius, steps) * (1 + depth * np.cos(lobes * angle + phase))[:, None]
