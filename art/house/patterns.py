"""The repeating textures of walls and floors."""

import numpy as np
from PIL import Image, ImageDraw

from house import motifs
from kit import maths
from kit import palette as p

WALL_TILE = (1, 4)  # metres across and up that the wall texture covers: the wainscot is part of it
FLOOR_TILE = 2.4  # metres
RAIL_HEIGHT = 1.2

_PIXELS_PER_METRE = 256
_FLOOR_PIXELS = 512
_OVERSAMPLING = 4
_MOTIF_ROWS = 0.5  # metres apart


def wallpaper(color, large, small, wainscot=p.CREAM, stripes=4, tiled=False):
    """Faint stripes strewn with two motifs, above a wainscot of boards or of tiles."""
    width, height = WALL_TILE
    x, y = _metres(width, height, _PIXELS_PER_METRE)
    paper = maths.mix(p.srgb(color), np.ones(3), 0.16 * maths.smoothstep(-0.1, 0.1, np.sin(x * stripes * 2 * np.pi)))

    strewn = []
    for row, level in enumerate(np.arange(RAIL_HEIGHT + 0.35, height - 0.3, _MOTIF_ROWS)):
        left = 0.25 + 0.5 * (row % 2)
        strewn += motifs.moved(large, (left, level), 0.15) + motifs.moved(small, (1 - left, level), 0.05)
    paper = _drawn_over(paper, strewn)

    joint = np.maximum(_lines(x, 0.25), _lines(y, 0.24)) if tiled else _lines(x, 0.2)
    joint_color = p.srgb(p.SNOW) if tiled else p.srgb(wainscot) * (0.9, 0.86, 0.85)
    wall = maths.mix(paper, maths.mix(p.srgb(wainscot), joint_color, joint), y < RAIL_HEIGHT)
    under_rail = maths.smoothstep(RAIL_HEIGHT - 0.13, RAIL_HEIGHT - 0.02, y) * (y < RAIL_HEIGHT)
    return wall * (1 - 0.12 * under_rail)[..., None]


def floorboards(dark="#dba877", light="#ecc597", boards=9):
    """Staggered boards with a soft grain."""
    random = np.random.default_rng(1)
    x, y = _metres(1, 1, _FLOOR_PIXELS)
    board = (x * boards).astype(int)
    along, across = (y + board * 0.382) % 1, x * boards % 1
    wood = maths.mix(p.srgb(dark), p.srgb(light), random.random(boards)[board])
    grain = (0.016 * np.sin(across * 22 + 3 * np.sin(along * 2 * np.pi + board * 2) + board * 5)
             + 0.01 * np.sin(across * 51 + 4 * np.sin(along * 4 * np.pi + board)))
    seams = np.maximum(_lines(across, 1, 0.04), _lines(along, 1, 0.004))
    return maths.mix(wood * (1 + grain)[..., None], p.srgb(dark) * 0.76, 0.6 * seams)


def floor_tiles(first, second, grout=p.SNOW, count=4):
    """A chequerboard with an even number of tiles to a side."""
    x, y = _metres(1, 1, _FLOOR_PIXELS)
    tiles = maths.mix(p.srgb(first), p.srgb(second), (np.floor(x * count) + np.floor(y * count)) % 2)
    return maths.mix(tiles, p.srgb(grout), np.maximum(_lines(x, 1 / count, 0.005), _lines(y, 1 / count, 0.005)))


def _metres(width, height, density):
    """Where each pixel lies, measured from the lower left."""
    return np.meshgrid((np.arange(width * density) + 0.5) / density,
                       (np.arange(height * density)[::-1] + 0.5) / density)


def _lines(position, spacing, width=0.011):
    distance = np.abs((position / spacing + 0.5) % 1 - 0.5) * spacing
    return maths.smoothstep(width, width * 0.25, distance)


def _drawn_over(picture, motif):
    rows, columns = picture.shape[:2]
    layer = Image.new("RGBA", (columns * _OVERSAMPLING, rows * _OVERSAMPLING))
    pen = ImageDraw.Draw(layer)
    for outline, color in motif:
        pixels = outline * (1, -1) * _PIXELS_PER_METRE * _OVERSAMPLING + (0, layer.height)
        pen.polygon([tuple(point) for point in pixels], color)
    drawing = np.asarray(layer.resize((columns, rows), Image.BOX)) / 255
    return maths.mix(picture, drawing[..., :3], drawing[..., 3])
