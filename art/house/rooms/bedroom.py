"""The bedroom stays locked, so there is only as much of it as shows round its door."""

import numpy as np

from house import plan
from house.building.room import Room, views
from kit import palette as p
from kit.recipes import model


@model("house/bedroom", views(plan.BEDROOM))
def bedroom():
    walls, floor = (np.tile(p.srgb(color), (4, 4, 1)) for color in (p.LAVENDER, p.WOOD))
    return Room(plan.BEDROOM, walls, floor).build()
