"""The bathroom."""

from house import motifs, patterns, plan
from house.building.room import Room, views
from house.furniture import dressing, kitchen, living, rugs, washing
from kit import palette as p
from kit.node import Node
from kit.recipes import model


@model("house/bathroom", views(plan.BATHROOM))
def bathroom():
    wallpaper = patterns.wallpaper("#b9def5", washing.fish(p.ORANGE), washing.bubble(), p.MINT, tiled=True)
    room = Room(plan.BATHROOM, wallpaper, patterns.floor_tiles(p.WHITE, "#b5d8f0"))

    washbasin = kitchen.sink(p.YELLOW)
    washbasin.name = "Washbasin"
    room.put(washbasin, *room.by("north", 9.3, 0.5))
    room.hang(washing.mirror(), "north", 9.3, 2.65)
    for x in (8.35, 10.25):
        room.hang(dressing.wall_lamp(), "north", x, 2.7)
    room.dress(living.sideboard(1.26, (p.YELLOW, p.YELLOW)), *room.by("north", 10.65, 0.37))
    room.dress(washing.toothbrushes(), (10.25, 1.15, -2.6), 180)
    room.dress(washing.lotion(p.CORAL), (10.5, 1.15, -2.65), 180)
    room.dress(dressing.small_plant(p.LILAC), (10.95, 1.15, -2.65))
    room.hang(washing.towel_rail((p.CORAL, p.LILAC)), "north", 7.5, 2.0)

    room.put(washing.toilet(), *room.by("east", -4.45, 0.65))
    room.hang(washing.paper_holder(), "east", -3.65, 1.05)
    things = [(washing.towel_stack((p.LILAC, p.WHITE, p.PINK)), -0.35), (washing.lotion(p.TEAL), 0.15),
              (washing.lotion(p.YELLOW, 0.2), 0.42)]
    room.hang(dressing.shelf(1.4, things), "east", -4.45, 2.2)
    room.hang(dressing.picture(motifs.boat(), 0.7, 0.7, p.BUTTER, p.WHITE), "east", -3.1, 2.45)
    room.rug(rugs.round_rug(0.75, p.YELLOW), (9.3, 0, -4.4))

    room.fit(washing.bath(), *room.by("south", 9.85, 0.72))
    room.window("south", 9.9, p.BUTTER, width=1.4, sill=1.75, top=3.1, hem=1.6)
    room.hang(washing.towel_rail((p.YELLOW,)), "east", -6.3, 2.1)
    room.dress(washing.potty(), (7.95, 0, -6.9))

    room.dress(washing.washing_machine(), *room.by("west", -6.68, 0.53))
    # Solid and in the corner, so that what lands on the machine lies on them or before them, not inside or behind.
    towels = Node("Towels", washing.towel_stack((p.MINT, p.YELLOW, p.BLUE))).fitted_collider()
    room.dress(towels, (6.5, 1.25, -7.0), 80)
    room.dress(living.basket(), (6.72, 0, -5.65))
    room.hang(dressing.picture(washing.fish(p.CORAL), 0.85, 0.65), "west", -6.1, 2.4)
    room.hang(dressing.picture(motifs.flower(p.PINK), 0.55, 0.65, frame=p.WHITE), "south", 7.4, 2.4)
    room.beams(7.6, 10.0, color=p.MINT)
    return room.build()
