"""Turns clay into skinned meshes, and finishes them with trims, tints and shade."""

import numpy as np

from figures.clay import polygonise
from kit import blender, maths, palette
from kit.mesh import Mesh
from kit.shapes import sheet

GRID_CELLS = 400_000  # in the box round a piece of clay
INFLUENCES = 4  # bones to a vertex
SLIGHT_WEIGHT = 0.01
SHADE_RAYS = 20


def cast(clay, triangles, color=palette.SNOW, softness=0.015):
    """The clay as a mesh of about that many triangles. `softness` is how widely joints bend, in metres."""
    cell = (np.prod(clay.high - clay.low) / GRID_CELLS) ** (1 / 3)
    coarse = blender.decimated(polygonise(clay, cell), triangles)
    mesh = Mesh(clay.settle(coarse.positions), coarse.triangles, color)
    # The clay's own normals keep a coarse mesh looking round; the mesh's keep its creases from smearing.
    normals = maths.unit(2 * clay.normals(mesh.positions, step=cell) + mesh.normals())
    return following(mesh.with_channels(normal=normals), clay, softness)


def following(mesh, clay, softness=0.015):
    """The mesh, moved by the same bones as the clay next to it."""
    return _weighted(mesh, clay.weights(mesh.positions, softness))


def bound(mesh, bone):
    """The mesh, moved by one bone."""
    return _weighted(mesh, {bone: np.ones(len(mesh.positions))})


def _weighted(mesh, shares):
    names = np.resize(list(shares), max(len(shares), INFLUENCES))
    table = np.zeros((len(mesh.positions), len(names)))
    table[:, : len(shares)] = np.maximum(np.column_stack(list(shares.values())) - SLIGHT_WEIGHT, 0)
    strongest = np.argsort(-table, axis=1, kind="stable")[:, :INFLUENCES]
    weights = np.take_along_axis(table, strongest, axis=1)
    return mesh.with_channels(
        bones=names[strongest],
        weights=weights / weights.sum(axis=1, keepdims=True),
        normal=mesh.channels.get("normal", mesh.normals()),
    )


def both_sides(right):
    """A skinned part of the right side together with its twin on the left."""
    bones = np.char.replace(right.channels["bones"], "Right", "Left")
    return right + right.mirrored().with_channels(bones=bones, normal=right.channels["normal"] * (-1, 1, 1))


def exposed(mesh, *covers, depth=0.012):
    """The mesh without the triangles that lie deep inside other pieces of clay."""
    buried = np.min([cover.distance(mesh.positions) for cover in covers], axis=0) < -depth
    return mesh.selected(~buried[mesh.triangles].all(axis=1))


def circle(centre, axis, radius, steps):
    """Points round an axis, in the order that `loop` needs."""
    return maths.upright_to(axis).apply(np.insert(maths.arc(radius, 0, 360, steps)[:-1], 1, 0, axis=1)) + centre


def piping(clay, centre, axis, radius, thickness, color, steps=16, sides=5):
    """A cord that runs once round the clay, as near as it can to the circle about `centre` and `axis`."""
    return loop(clay.settle(circle(centre, axis, radius, steps)), axis, thickness, color, sides)


def loop(path, axis, thickness, color, sides=5):
    """A closed cord along points that run anticlockwise round `axis`. `thickness` may be (outwards, along it)."""
    along = maths.unit(np.roll(path, -1, axis=0) - np.roll(path, 1, axis=0))
    outwards = maths.unit(np.cross(maths.unit(axis), along))
    section = maths.arc(thickness, 0, -360, sides)
    rings = [path + outwards * out + np.cross(along, outwards) * up for out, up in section]
    return sheet(rings, color, closed=True).welded()


def tinged(mesh, centre, radius, color, strength=1.0):
    """The mesh with a soft spot of its colour multiplied by another."""
    amount = maths.smoothstep(radius, radius * 0.15, np.linalg.norm(mesh.positions - centre, axis=1))
    return mesh.painted(mesh.colors * palette.linear(color), amount * strength)


def toned(mesh, color):
    """A mesh that was made in white, in a colour."""
    return mesh.painted(mesh.colors * palette.linear(color))


def shaded(mesh, clays, reach, shade):
    """The mesh, tinted towards `shade` wherever the clays crowd it within `reach`."""
    normals = mesh.channels["normal"]
    heights = np.linspace(1, -1, 2 * SHADE_RAYS + 1)[1::2]
    turns = np.arange(SHADE_RAYS) * np.pi * (3 - np.sqrt(5))
    spread = np.column_stack([np.cos(turns), np.sin(turns)]) * np.sqrt(1 - heights**2)[:, None]
    openness = []
    for offset in np.column_stack([spread, heights]):
        rays = maths.unit(1.3 * normals + offset)
        for length in (0.4 * reach, reach):
            room = np.min([clay.distance(mesh.positions + rays * length) for clay in clays], axis=0)
            openness.append(np.clip(room / (length * (rays * normals).sum(axis=1)), 0, 1))
    light = maths.smoothstep(0.15, 0.98, np.mean(openness, axis=0))
    return mesh.painted(mesh.colors * palette.linear(shade), 1 - light)
