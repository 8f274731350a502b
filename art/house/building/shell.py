"""Floor, walls and ceiling, with the mouldings that run along them."""

from dataclasses import dataclass

import numpy as np

from house import patterns
from house.plan import CEILING, DOOR_HEIGHT, DOOR_WIDTH, FACING, WALL
from kit import maths, palette
from kit.mesh import merge
from kit.shapes import sheet

# Cross-sections as (out from the wall, height).
_SKIRTING = [(0.045, 0), (0.045, 0.15), (0.035, 0.18), (0, 0.2)]
_RAIL = maths.arc(0.045, -90, 90, 4, (0, patterns.RAIL_HEIGHT))
_CORNICE = [(0, CEILING - 0.2), (0.035, CEILING - 0.18), (0.05, CEILING - 0.1), (0.13, CEILING - 0.04), (0.15, CEILING)]
_THRESHOLD_HEIGHT = 0.002


@dataclass
class Opening:
    """A hole in a wall."""

    wall: str
    along: float
    width: float = DOOR_WIDTH
    bottom: float = 0
    top: float = DOOR_HEIGHT


def doorways(plan):
    return [Opening(wall, along) for wall, along in plan.doorways]


def solid_parts(span, openings):
    """The (start, end, bottom, top) rectangles of a wall that are left round its openings."""
    start, end = span
    for opening in sorted(openings, key=lambda each: each.along):
        left, right = opening.along - opening.width / 2, opening.along + opening.width / 2
        yield start, left, 0, CEILING
        yield left, right, opening.top, CEILING
        if opening.bottom > 0:
            yield left, right, 0, opening.bottom
        start = right
    yield start, end, 0, CEILING


def floor(plan):
    mesh = _level(plan, 0, palette.SNOW)
    return mesh.with_channels(uv=mesh.positions[:, [0, 2]] / patterns.FLOOR_TILE)


def ceiling(plan, color):
    return _level(plan, CEILING, color).flipped()


def wall(plan, name, openings):
    parts = solid_parts(plan.span(name), [each for each in openings if each.wall == name])
    mesh = merge(_swept(plan, name, start, end, [(0, bottom), (0, top)], palette.SNOW)
                 for start, end, bottom, top in parts)
    along = mesh.positions[:, 0 if name in ("north", "south") else 2]
    return mesh.with_channels(uv=np.column_stack([along, mesh.positions[:, 1]]) / patterns.WALL_TILE)


def mouldings(plan, name):
    """The skirting and the rail of a wall."""
    stretches = solid_parts(plan.span(name), [each for each in doorways(plan) if each.wall == name])
    runs = [_swept(plan, name, start, end, profile, palette.WHITE)
            for start, end, bottom, _ in stretches if bottom == 0 for profile in (_SKIRTING, _RAIL)]
    return _shaded(merge(runs))


def cornice(plan):
    return _shaded(merge(_swept(plan, name, *plan.span(name), _CORNICE, palette.WHITE) for name in FACING))


def threshold(plan, door):
    """This room's half of the floor in a doorway."""
    profile = [(0, _THRESHOLD_HEIGHT), (-WALL / 2, _THRESHOLD_HEIGHT)]
    return _swept(plan, door.wall, door.along - door.width / 2, door.along + door.width / 2, profile, palette.OAK)


def _shaded(moulding):
    """Mouldings borrow the light of the surface behind them, so their own shading is painted on."""
    return moulding.painted("#c9a898", np.clip(0.05 - 0.35 * moulding.normals()[:, 1], 0, 1))


def _level(plan, height, color):
    return sheet([[(x, height, z) for z in plan.z] for x in plan.x], color)


def _swept(plan, name, start, end, profile, color):
    mesh = sheet([[plan.on_wall(name, along, height, out) for along in (start, end)] for out, height in profile], color)
    return mesh if FACING[name] in (0, 270) else mesh.flipped()
