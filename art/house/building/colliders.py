"""The colliders of a room. Nothing thrown may come to rest where she cannot fetch it."""

import numpy as np

from house.building import shell
from house.plan import CEILING, FACING, ROOMS, WALL
from kit.node import Node

_THICK = 1.0  # floor, ceiling and outer walls
_NARROWEST_GAP = 0.6  # furniture nearer to a wall than this is extended to it
_HIGHEST_TOP = 1.9  # she cannot see what lies on anything taller


def add_box(node, low, high):
    """Adds a box collider by its corners."""
    low, high = np.minimum(low, high), np.maximum(low, high)
    return node.box_collider(high - low, (low + high) / 2)


def add_floor(node, plan):
    node.tag = "Floor"
    return add_box(node, plan.low - (WALL, _THICK, WALL), plan.high * (1, 0, 1) + (WALL, 0, WALL))


def add_walls(node, plan):
    add_box(node, plan.low + (-WALL, CEILING, -WALL), plan.high + (WALL, _THICK, WALL))
    for wall in FACING:
        first, last = plan.span(wall)
        doors = [each for each in shell.doorways(plan) if each.wall == wall]
        for start, end, bottom, top in shell.solid_parts((first - WALL, last + WALL), doors):
            inner, outer = plan.on_wall(wall, start, bottom), plan.on_wall(wall, end, top, -_THICK)
            if plan in ROOMS and any(_reaches_into(room, inner, outer) for room in ROOMS):
                outer = plan.on_wall(wall, end, top, -WALL)
            add_box(node, inner, outer)
    return node


def close_gaps(piece: Node, plan):
    """Grows the boxes of a piece that stand on the floor to the walls nearby, and tall ones to the ceiling."""
    if piece.turn[1] % 90:
        return
    to_house = piece.matrix()
    for name, box in piece.components.items():
        if not name.startswith("BoxCollider") or box.get("isTrigger"):
            continue
        half = np.array(box["size"]) / 2
        low, high = _carried(to_house, box["center"] - half, box["center"] + half)
        if low[1] > 0.01:
            continue
        low = np.where(low - plan.low < _NARROWEST_GAP, plan.low, low)
        high = np.where(plan.high - high < (_NARROWEST_GAP, CEILING - _HIGHEST_TOP, _NARROWEST_GAP), plan.high, high)
        low, high = _carried(np.linalg.inv(to_house), low, high)
        box.update(size=np.round(high - low, 4).tolist(), center=np.round((low + high) / 2, 4).tolist())


def _carried(matrix, low, high):
    corners = np.array([low, high]) @ matrix[:3, :3].T + matrix[:3, 3]
    return corners.min(axis=0), corners.max(axis=0)


def _reaches_into(room, first, second):
    overlap = np.minimum(np.maximum(first, second), room.high) - np.maximum(np.minimum(first, second), room.low)
    return (overlap > 0.01).all()
