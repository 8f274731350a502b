"""The playroom."""

from house import motifs, patterns, plan
from house.building.room import Room, views
from house.furniture import dressing, play, rugs
from house.plan import TABLE
from kit import palette as p
from kit.node import Node
from kit.recipes import model


@model("house/playroom", views(plan.PLAYROOM))
def playroom():
    wallpaper = patterns.wallpaper("#fbe3a4", motifs.balloon(p.PINK), motifs.star(p.SNOW), p.SKY)
    room = Room(plan.PLAYROOM, wallpaper, patterns.floorboards("#e3b98a", "#f2d2a8"))

    room.dress(play.toy_shelf(), *room.by("west", -4.0, 0.37))
    room.window("west", -4.0, p.MINT, width=2.0, sill=1.7, top=3.2, hem=1.3)
    room.fit(play.cupboard(), *room.by("north", -9.6, 0.35))
    room.hang(dressing.picture(motifs.bear(), 0.75, 0.85, p.SKY, p.WHITE), "north", -7.7, 2.4)
    room.hang(dressing.wall_lamp(), "north", -6.85, 2.6)
    room.hang(dressing.picture(motifs.boat(), 0.7, 0.7, p.SKY), "north", -11.55, 2.4)
    room.hang(dressing.bunting(5.4), "north", -9.3, 3.6)

    # A solid corner, so that nothing rolls out of sight behind the cloth.
    tent = Node("Tent", play.tent().placed(turn=(0, 45, 0))).box_collider((1.8, 2.6, 2.2), (0, 1.3, 0))
    room.dress(tent, (-11.25, 0, -6.75))
    room.window("south", -8.7, p.MINT, width=1.5, sill=1.6, top=3.15, hem=1.3)
    room.dress(play.rocking_horse(), *room.by("south", -9.1, 0.5))
    room.dress(play.building_blocks(), *room.by("south", -7.7, 0.4))
    room.dress(play.balloons((p.CORAL, p.BLUE, p.LILAC)), (-6.8, 0, -7.3))
    room.dress(play.easel(), *room.by("east", -6.1, 0.42))
    room.hang(dressing.picture(motifs.rainbow(), 0.9, 0.7), "east", -5.6, 2.65)
    room.hang(dressing.clock(p.TEAL), "east", -6.7, 2.8)

    room.rug(rugs.round_rug(1.7, p.LILAC, motifs.moon(p.YELLOW)), (-9.3, 0, -4.6), 90)
    room.dress(dressing.ceiling_lamp(), (-9.3, 0, -4.6))

    on_shelf = [(-11.88, TABLE, z) for z in (-2.9, -3.63, -4.37, -5.1)]
    on_rug = [(-10.2, 0, -3.8), (-10.0, 0, -5.3), (-8.6, 0, -5.6)]
    for number, at in enumerate(on_shelf + on_rug, 1):
        room.point(f"ToySpot{number}", at, plan.FACING["west"])
    room.beams(-10.8, -7.8, color=p.BLUE)
    return room.build()
