"""The room of the challenges: a bottle line along the north wall, and a nappy toss from west to east."""

import numpy as np

from house import motifs, patterns
from house.building.room import Room, views
from house.furniture import dressing, kitchen, living, nursery, play, rugs
from house.furniture.parts import LIE_FLAT, board, legs, rod, standing
from house.plan import COUNTER, FACING, TABLE, Plan
from kit import palette as p
from kit.mesh import merge
from kit.recipes import model
from kit.shapes import star

PLAN = Plan("Challenge", (-6, 6), (-5, 5))
THROW_LINE = -3.4  # x
# Side by side, so that none hides another: name, distance from the line, z, colour.
BINS = [("NearBin", 3, -3.1, p.MINT), ("MiddleBin", 5.4, -0.2, p.BLUE), ("FarBin", 8, -1.9, p.PINK)]


@model("house/challenge", views(PLAN))
def challenge():
    wallpaper = patterns.wallpaper("#d5c5f0", motifs.star(p.BUTTER), motifs.heart(p.SNOW))
    room = Room(PLAN, wallpaper, patterns.floorboards())
    _bottle_line(room)
    _nappy_toss(room)
    _party(room)
    room.point("Start", (THROW_LINE - 0.6, 0, 0.4), 60)
    room.beams(-4.5, -1.5, 1.5, 4.5)
    return room.build()


def _bottle_line(room):
    room.dress(kitchen.fridge(p.PINK), *room.by("north", -5.35, 0.52))
    room.dress(kitchen.counter(3.2, p.MINT), *room.by("north", -3.1, 0.5))
    room.fit(kitchen.stove(p.YELLOW), *room.by("north", -0.9, 0.5))
    room.dress(kitchen.counter(3.2, p.MINT), *room.by("north", 1.3, 0.5))
    room.fit(kitchen.sink(p.MINT), *room.by("north", 3.6, 0.5))
    room.dress(kitchen.counter(1.7, p.MINT), *room.by("north", 5.15, 0.5))
    room.hang(kitchen.hood(p.YELLOW), "north", -0.9, 2.7)
    room.hang(kitchen.wall_cupboard(2.6, p.MINT), "north", -3.1, 2.55)
    room.window("north", 3.6, p.BLUSH, width=1.6, sill=1.85, top=3.2, hem=2.0)
    jars = [(dressing.jar(color), x) for color, x in ((p.CORAL, -0.6), (p.YELLOW, -0.25), (p.BLUE, 0.1))]
    room.hang(dressing.shelf(1.8, jars + [(dressing.small_plant(), 0.6)]), "north", 1.0, 2.5)
    room.dress(dressing.flowers(), (5.4, COUNTER, 4.6))
    room.cover(rugs.tiles(42, 2, 0.254, (p.WHITE, p.SKY)), "north", 0.64, 1.55)
    room.rug(rugs.tiles(20, 4, 0.595, (p.WHITE, p.BLUSH), p.SAND).placed(turn=LIE_FLAT), (0, 0, 3.6))

    # The rows are staggered, so that each thing can be aimed at.
    for index, (row, column) in enumerate(np.ndindex(2, 6)):
        along, z = 0.48 * column + 0.24 * row - 1.32, 4.25 + 0.4 * row
        room.point(f"BottleSpot{index + 1}", (-3.1 + along, COUNTER, z), FACING["north"])
        room.point(f"TeatSpot{index + 1}", (1.3 + along, COUNTER, z), FACING["north"])
    room.point("BottlesStart", (-1.6, 0, 1.8))


def _nappy_toss(room):
    table_x, table_z = THROW_LINE + 0.55, -1.7
    top = [board((2.6, 0.08, 1.1), p.WOOD, (0, TABLE - 0.04, 0), step=0.3),
           legs(1.12, 0.38, TABLE - 0.08, p.WHITE, 0.07),
           board((2.3, 0.14, 0.84), p.PINK, (0, TABLE - 0.15, 0), step=0.8)]
    room.dress(standing("TossTable", top, 2.6, TABLE, 1.1), (table_x, 0, table_z), 90)
    for index, (row, column) in enumerate(np.ndindex(3, 5)):
        room.point(f"NappySpot{index + 1}", (table_x + 0.35 * (row - 1), TABLE, table_z + 0.5 * (column - 2)), 270)
    room.point("NappiesStart", (THROW_LINE - 0.9, 0, table_z), 90)
    room.rug(rugs.long_rug(1.5, 2.8, p.BLUE, motifs.star(p.WHITE)), (THROW_LINE - 0.9, 0, table_z))

    for stars, (name, distance, z, color) in enumerate(BINS, 1):
        at = (THROW_LINE + distance, 0, z)
        pail = nursery.nappy_bin(color)
        pail.name = name
        room.fit(pail, at, FACING["east"], snug=False)
        room.dress(_star_sign(stars), at, FACING["east"])
        room.rug(rugs.round_rug(1.15, color), at)


def _star_sign(count):
    """Stands behind a bin and tells its worth."""
    stars = [star(0.14, p.YELLOW, (0.33 * (index - (count - 1) / 2), 1.65, -0.46)) for index in range(count)]
    plate = board((0.33 * count + 0.16, 0.46, 0.05), p.PLUM, (0, 1.65, -0.5), radius=0.024)
    return merge(stars, plate, rod((0, 0, -0.5), (0, 1.45, -0.5), 0.03, p.WHITE))


def _party(room):
    for wall, along in (("south", -2.6), ("south", 2.6), ("west", 1.6)):
        room.window(wall, along, p.BLUSH)
    for wall, along, length in (("east", -2.4, 4.6), ("east", 2.2, 4.6), ("south", 0, 2.6), ("west", -2.4, 4.6)):
        room.hang(dressing.bunting(length), wall, along, 3.6)
    room.dress(play.balloons((p.CORAL, p.YELLOW, p.BLUE)), (5.4, 0, -4.4))
    room.dress(play.balloons((p.MINT, p.PINK, p.YELLOW)), (5.45, 0, 0.2))
    room.hang(dressing.picture(motifs.rainbow(), 1.3, 0.9, p.SKY), "east", -3.3, 2.3)
    room.dress(living.sideboard(2.2, (p.PINK, p.YELLOW, p.BLUE)), *room.by("east", 2.0, 0.37))
    room.dress(dressing.table_lamp(), (5.62, 1.15, 2.65))
    room.dress(play.block_tower(0.22), (5.62, 1.15, 1.6), FACING["east"])
    room.hang(dressing.clock(), "east", 2.0, 2.65)
    room.hang(dressing.picture(motifs.bear(), 0.8, 0.9, p.BUTTER, p.WHITE), "south", 0, 2.35)
    room.hang(dressing.picture(motifs.boat(), 0.8, 0.8, p.SKY), "west", -2.9, 2.4)
    room.hang(dressing.picture(motifs.heart(p.CORAL), 0.6, 0.7, frame=p.WHITE), "west", -1.7, 2.3)
    room.dress(dressing.plant(), (-5.5, 0, -4.5))
    for x in (-2.5, 2.5):
        room.dress(dressing.ceiling_lamp(0.6), (x, 0, 1.6))
