"""The dining room, where the guest sits."""

import numpy as np

from house import motifs, patterns, plan
from house.building.room import Room, views
from house.furniture import dining, dressing, living, rugs
from house.plan import SEAT
from kit import palette as p
from kit.recipes import model

_TABLE = np.array([9.6, 0, 1.75])
_TO_SIDE_CHAIR = np.array([0, 0, dining.TABLE_WIDTH / 2 + 0.42])
_TO_END_CHAIR = np.array([dining.TABLE_LENGTH / 2 + 0.2, 0, 0])


@model("house/dining-room", views(plan.DINING_ROOM))
def dining_room():
    wallpaper = patterns.wallpaper("#d9cbf0", motifs.moved(motifs.flower(p.WHITE), size=0.7), motifs.heart(p.BLUSH),
                                   p.WHITE)
    room = Room(plan.DINING_ROOM, wallpaper, patterns.floorboards("#d29c6c", "#e6bb8c"))
    _table(room)

    room.dress(living.sideboard(3.0, (p.PINK, p.BUTTER, p.BUTTER, p.PINK), depth=0.8), *room.by("south", 10.2, 0.42))
    for index, x in enumerate(np.linspace(9.0, 11.4, 6)):
        room.point(f"CakeSpot{index + 1}", (x, 1.15, -1.5))
    room.hang(dressing.picture(motifs.cherries(), 1.0, 0.95, p.BUTTER), "south", 10.2, 2.4)
    room.hang(dressing.bunting(4.2), "south", 10.2, 3.55)
    for x in (9.0, 11.4):
        room.hang(dressing.wall_lamp(), "south", x, 2.35)

    room.window("north", 9.6, p.BLUSH, width=2.4)
    room.window("east", 1.75, p.BLUSH, width=1.8)
    room.hang(dressing.picture(motifs.flower(p.CORAL), 0.65, 0.8, frame=p.WHITE), "north", 7.1, 2.4)
    room.hang(dressing.clock(p.PINK), "east", -0.7, 2.6)
    room.dress(dining.dresser(), *room.by("west", 2.9, 0.37))
    room.dress(dressing.floor_lamp(), (12.3, 0, 4.0))
    room.dress(dressing.plant(), (12.3, 0, -1.45))
    room.beams(8.0, 11.2)
    return room.build()


def _table(room):
    room.put(dining.dining_table(), _TABLE, 180)
    room.put(dining.chair("GuestChair", p.MINT).point("GuestSeat", (0, SEAT, 0)), _TABLE + _TO_SIDE_CHAIR, 180)
    hers = dining.chair("DiningChair", p.PINK).point("DiningSeat", (0, SEAT, 0))
    hers.point("DiningStand1", (-0.95, 0, -0.2)).point("DiningStand2", (0.95, 0, -0.2))
    room.put(hers, _TABLE - _TO_SIDE_CHAIR)
    room.dress(dining.chair("Chair", p.YELLOW), _TABLE + _TO_END_CHAIR, 270)
    room.rug(rugs.long_rug(4.6, 3.6, p.MINT, motifs.flower(p.WHITE), 0.9), _TABLE + (0.2, 0, 0))
    room.dress(dressing.ceiling_lamp(0.85), _TABLE)
