"""The lounge, with the fireplace."""

from house import motifs, patterns, plan
from house.building.room import Room, views
from house.furniture import dressing, hearth, living, rugs
from house.plan import SEAT, TABLE
from kit import palette as p
from kit.recipes import model


@model("house/lounge", views(plan.LOUNGE))
def lounge():
    wallpaper = patterns.wallpaper("#f8c9b4", motifs.sprig(p.WHITE), motifs.dot("#f0a08c", radius=0.6), "#b9dcd2",
                                   stripes=2)
    room = Room(plan.LOUNGE, wallpaper, patterns.floorboards("#c8936a", "#dcae82"))

    by_the_chimney = room.by("south", -3.5, 0.5)
    room.put(hearth.fireplace(), *by_the_chimney)
    room.dress(hearth.mantel_ornaments(), *by_the_chimney)
    room.put(hearth.woodpile(), *room.by("south", -1.3, 0.5))
    room.dress(hearth.poker_stand(), (-5.15, 0, -10.85), snug=False)
    room.point("PokerSpot", (-5.19, 0.08, -10.85))
    for x in (-5.4, -1.3):
        room.hang(dressing.wall_lamp(), "south", x, 2.6)

    room.put(living.couch("Armchair", 1, p.DENIM, back=1.7).point("ArmchairSeat", (0, SEAT, 0.12)),
             *room.by("east", -8.9, 0.65))
    room.dress(dressing.floor_lamp(), (-0.7, 0, -10.05))
    room.dress(living.side_table(0.4), *room.by("east", -7.6, 0.45))
    room.dress(dressing.books(0.4, 5), (-0.7, TABLE, -7.6), 270)
    room.hang(dressing.picture(motifs.boat(), 1.1, 0.85, p.SKY), "east", -8.9, 2.7)
    room.hang(dressing.clock(p.TEAL), "east", -7.3, 2.6)
    room.dress(living.bookcase(2.0, p.SEAFOAM), *room.by("north", -1.6, 0.25))

    room.window("west", -9.0, p.TEAL, width=1.7)
    room.dress(living.window_seat(p.YELLOW, p.CORAL), *room.by("west", -9.0, 0.45))
    room.hang(dressing.picture(motifs.tree(), 0.7, 0.9, p.BUTTER, p.WHITE), "west", -6.9, 2.45)
    room.rug(rugs.round_rug(1.35, p.TEAL, motifs.flower(p.WHITE)), (-3.05, 0, -8.8))
    room.beams(-5.1, -1.9)
    return room.build()
