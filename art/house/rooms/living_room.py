"""The living room and kitchen, where every day starts."""

from house import motifs, patterns, plan
from house.building.room import Room, views
from house.furniture import dressing, kitchen, living, nursery, rugs
from house.furniture.parts import LIE_FLAT
from house.plan import CEILING, COUNTER, DOOR_WIDTH, FACING, TABLE, WALL
from kit import maths
from kit import palette as p
from kit.recipes import model


@model("house/living-room", views(plan.LIVING_ROOM))
def living_room():
    wallpaper = patterns.wallpaper("#b4e0d8", motifs.cloud(p.WHITE), motifs.star("#ffe49a"))
    room = Room(plan.LIVING_ROOM, wallpaper, patterns.floorboards())
    _nursery(room)
    _kitchen(room)
    _sitting_area(room)
    _doorways(room)
    room.beams(-4.4, -1.5, 1.5, 4.4)
    room.point("Start", (-0.9, 0, -1.3))
    room.point("FanSpot", (0, CEILING, 0))
    return room.build()


def _nursery(room):
    room.put(nursery.cot(), *room.by("west", 3.95, 0.6))
    room.put(nursery.changing_table(), *room.by("north", -2.7, 0.55))
    room.put(nursery.nappy_bin(), *room.by("north", -0.7, 0.52))
    room.put(nursery.high_chair(), (-0.6, 0, 1.5), 180)
    room.window("north", -2.7, p.BLUSH, width=2.0, sill=1.7, top=3.2, hem=1.4)
    room.rug(rugs.round_rug(1.75, p.PINK, motifs.star(p.YELLOW)), (-2.9, 0, 1.7), 180)
    room.dress(dressing.floor_lamp(), (-4.45, 0, 4.6))
    room.hang(dressing.picture(motifs.rainbow(), 0.95, 0.75), "west", 4.3, 2.35)
    room.hang(dressing.picture(motifs.bear(), 0.6, 0.7, p.BUTTER, p.WHITE), "north", -5.3, 2.45)
    room.hang(dressing.bunting(3.4), "west", 3.15, 3.5)
    room.hang(dressing.clock(), "north", -0.55, 2.75)


def _kitchen(room):
    room.dress(kitchen.counter(1.6), *room.by("north", 0.7, 0.5))
    room.put(kitchen.sink(), *room.by("north", 2.2, 0.5))
    room.dress(kitchen.counter(0.9), *room.by("north", 3.35, 0.5))
    room.put(kitchen.stove(), *room.by("north", 4.4, 0.5))
    room.dress(kitchen.counter(3.2, blank=1.0), *room.by("east", 3.4, 0.5))
    room.dress(kitchen.fridge(), *room.by("east", 1.17, 0.52))
    room.dress(kitchen.kitchen_table(), (2.2, 0, 0.5))

    room.rug(rugs.long_rug(3.4, 2.5, p.TEAL, motifs.flower(p.WHITE), 0.6), (2.2, 0, 0.5))
    room.window("north", 2.2, p.BUTTER, width=1.6, sill=1.85, top=3.2, hem=2.0)
    room.hang(kitchen.hood(), "north", 4.4, 2.7)
    room.hang(kitchen.wall_cupboard(3.0), "east", 3.45, 2.55)
    room.hang(kitchen.utensils(), "north", 4.4, 2.45)
    room.hang(dressing.shelf(0.9, [(dressing.jar(p.CORAL), -0.2), (dressing.small_plant(p.YELLOW), 0.2)]), "north", 0.4,
              2.45)
    room.dress(dressing.small_plant(), (5.6, COUNTER, 4.6))
    room.dress(dressing.ceiling_lamp(), (2.2, 0, 0.5))
    room.cover(rugs.tiles(24, 2, 0.254, (p.WHITE, p.PEACH)), "north", 2.95, 1.55)
    room.cover(rugs.tiles(13, 2, 0.254, (p.WHITE, p.PEACH)), "east", 3.35, 1.55)
    room.rug(rugs.tiles(11, 5, 0.555, (p.WHITE, p.SKY), p.SAND).placed(turn=LIE_FLAT), (2.93, 0, 3.6))

    for name, x, z in (("PacifierSpot1", 0.3, 4.3), ("PacifierSpot2", 0.75, 4.3), ("PacifierSpot3", 1.2, 4.3),
                       ("TeatSpot1", 0.5, 4.7), ("TeatSpot2", 1.0, 4.7),
                       ("BottleSpot1", 3.12, 4.28), ("BottleSpot2", 3.57, 4.28), ("FormulaSpot", 3.35, 4.72)):
        room.point(name, (x, COUNTER, z), FACING["north"])
    for name, x, z in (("KettleSpot", 5.6, 3.2), ("CupSpot1", 5.25, 2.55), ("CupSpot2", 5.25, 2.1),
                       ("CoffeeBagSpot", 5.7, 2.3)):
        room.point(name, (x, COUNTER, z), FACING["east"])
    room.point("KettleStand", (4.25, 0, 3.2), 90)
    for index, (x, z) in enumerate((x, z) for z in (0.2, 0.8) for x in (1.55, 2.2, 2.85)):
        room.point(f"FoodSpot{index + 1}", (x, TABLE, z), 180)


def _sitting_area(room):
    room.dress(living.couch("Sofa", 3, p.LILAC, ((-0.95, p.YELLOW), (0.95, p.PINK))), *room.by("south", -1.4, 0.6))
    room.rug(rugs.long_rug(3.2, 1.9, p.BLUE, motifs.cloud(p.WHITE)), (-1.4, 0, -2.95))
    room.hang(dressing.picture(motifs.cottage(), 1.0, 0.85, p.SKY), "south", -1.4, 2.5)
    room.hang(dressing.picture(motifs.heart(p.CORAL), 0.55, 0.65, frame=p.WHITE), "south", -2.4, 2.35)
    room.hang(dressing.picture(motifs.flower(p.PINK), 0.55, 0.65, frame=p.WHITE), "south", -0.4, 2.35)

    room.hang(dressing.bunting(3.2), "south", -1.4, 3.55)
    room.rug(rugs.round_rug(1.45, p.CORAL), (1.9, 0, -3.4))

    room.put(living.desk(), *room.by("south", 1.8, 1.6))
    room.put(living.desk_chair(), *room.by("south", 1.8, 0.72))
    # The cabinet fills a nook where thrown things would be out of sight.
    room.dress(living.sideboard(1.1, (p.TEAL, p.TEAL), 0.85, 1.05), *room.by("south", 0.8, 0.55))
    things = [(dressing.books(0.9), -0.4), (dressing.small_plant(p.CORAL), 0.35), (dressing.jar(p.BLUE, 0.2), 0.75)]
    room.hang(dressing.shelf(2.0, things), "south", 1.8, 2.6)

    room.dress(living.sideboard(1.3, (p.YELLOW, p.YELLOW)), *room.by("west", -1.8, 0.37))
    room.point("BoomBoxSpot", (-5.62, 1.15, -1.8), FACING["west"])
    room.hang(dressing.picture(motifs.boat(), 0.8, 0.8, p.SKY), "west", -1.8, 2.5)
    room.dress(living.side_table(0.48), *room.by("west", 2.0, 0.52))
    room.point("TelephoneSpot", (-5.48, TABLE, 2.0), FACING["west"])
    room.hang(dressing.wall_lamp(), "west", 2.0, 2.5)
    room.hang(dressing.wall_lamp(), "east", -2.15, 2.6)
    room.dress(dressing.plant(), (5.55, 0, -2.15))


def _doorways(room):
    """Both points face the living room, in the middle of the wall. A leaf reaches from the hinge along its +x."""
    for side_room in plan.SIDE_ROOMS:
        wall, along = side_room.doorways[0]
        middle, facing = side_room.on_wall(wall, along, out=-WALL / 2), (FACING[wall] + 180) % 360
        room.point(f"{side_room.name}Doorway", middle, facing)
        room.point(f"{side_room.name}Hinge", middle - maths.rotation((0, facing, 0)).apply((DOOR_WIDTH / 2, 0, 0)),
                   facing)
