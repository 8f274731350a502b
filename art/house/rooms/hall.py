"""The hall, where the dog lives. Its middle stays empty, since the dog steers but finds no paths."""

from house import motifs, patterns, plan
from house.building.room import Room, views
from house.furniture import dressing, entrance, living, rugs
from kit import palette as p
from kit.recipes import model

_DOG_ROUTE = [(2.2, -7.6), (3.3, -7.8), (3.7, -9.4), (3.4, -10.8), (2.4, -9.2)]


@model("house/hall", views(plan.HALL))
def hall():
    wallpaper = patterns.wallpaper("#c8e3ac", motifs.moved(motifs.paw(p.WHITE), size=0.7, turn=15),
                                   motifs.heart(p.BUTTER), p.SAND)
    room = Room(plan.HALL, wallpaper, patterns.floor_tiles("#f7ead8", "#efcdb4"))

    room.dress(entrance.front_door(), *room.by("south", 4.2, 0.05))
    room.rug(rugs.long_rug(1.7, 1.0, p.OAK, motifs.heart(p.WHITE), 0.5), (4.2, 0, -12.15))
    room.window("south", 1.5, p.YELLOW, width=1.4)
    room.dress(entrance.umbrella_stand(), (5.65, 0, -12.4))
    room.dress(dressing.plant(p.TEAL), (0.45, 0, -12.3))

    room.dress(entrance.shoe_bench(), *room.by("west", -8.2, 0.36))
    room.hang(entrance.coat_rack(), "west", -8.2, 2.5)
    room.hang(dressing.picture(motifs.paw(p.OAK), 0.7, 0.7, p.PEACH, p.WHITE), "west", -10.9, 2.3)
    room.hang(dressing.wall_lamp(), "west", -9.9, 2.7)
    room.hang(dressing.wall_lamp(), "west", -6.4, 2.7)

    # Into the corner: a narrow gap beside it would be closed by an invisible collider.
    room.dress(living.sideboard(2.4, (p.LILAC,) * 3), *room.by("north", 1.2, 0.37))
    room.dress(dressing.table_lamp(p.CORAL), (0.55, 1.15, -5.65))
    room.hang(entrance.mirror(), "north", 1.2, 2.35)
    room.point("DogFoodSpot", (2.1, 1.15, -5.75), 180)

    room.window("east", -10.5, p.YELLOW, width=1.6)
    for z, height, motif, paper in ((-7.0, 2.5, motifs.balloon(), p.SKY), (-7.85, 2.3, motifs.cottage(), p.WHITE)):
        room.hang(dressing.picture(motif, 0.65, 0.8, paper), "east", z, height)
    room.point("VacuumSpot", (4.95, 0, -8.1), 270)

    room.rug(rugs.long_rug(2.0, 3.6, p.BLUE, motifs.flower(p.WHITE)), (3.2, 0, -8.4))
    room.dress(dressing.ceiling_lamp(0.6), (3, 0, -9))
    _dog(room)
    room.beams(1.5, 4.5)
    return room.build()


def _dog(room):
    room.put(entrance.dog_carpet(), (1.65, 0, -11.0), 45, snug=False)
    room.point("DogWaitForSleep", (2.8, 0, -9.9), 225)
    room.rug(rugs.round_rug(0.5, p.BLUE), (5.1, 0, -10.2))
    room.point("DogDishSpot", (5.1, 0, -10.2), 270)
    room.point("DogFeed", (4.25, 0, -10.2), 90)
    room.point("DogWaitForFood", (3.9, 0, -9.7), 20)
    room.point("DogStart", (3.0, 0, -8.6))
    for index, (x, z) in enumerate(_DOG_ROUTE):
        room.point(f"DogWaypoint{index + 1}", (x, 0, z))
