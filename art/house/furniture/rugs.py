"""Rugs and tiles: flat coloured layers for `Room.rug` and `Room.cover`."""

import numpy as np

from house import motifs
from house.furniture.parts import LIE_FLAT
from kit import palette as p
from kit.mesh import merge
from kit.shapes import card_outline, circle_outline, flat, sheet

_LAYER = 0.001  # metres; a whole rug stays under a centimetre, below marks and shadows on the floor


def round_rug(radius, color, motif=None):
    """Rings with a scalloped border and dots."""
    angle = np.linspace(0, 2 * np.pi, 120, endpoint=False)
    scallops = circle_outline(1, len(angle)) * (0.89 + 0.035 * np.abs(np.cos(angle * 12)))[:, None]
    pale = p.blend(color, p.WHITE, 0.25)
    rings = [(circle_outline(1, 48), color), (scallops, p.WHITE), (circle_outline(0.8, 48), pale),
             (circle_outline(0.62, 40), p.WHITE), (circle_outline(0.58, 40), p.blend(color, p.WHITE, 0.55))]
    dots = [layer for at in circle_outline(0.71, 20) for layer in motifs.dot(p.WHITE, at, 0.026, 8)]
    middle = motifs.moved(motif or [], size=0.34)
    return _laid(rings + middle, dots).placed(scale=(radius, 1, radius))


def long_rug(width, length, color, motif, spacing=0.7):
    """A bordered rectangle strewn with a motif."""
    borders = [(card_outline(width - 2 * inset, length - 2 * inset, 0.22 - inset * 0.7), shade)
               for inset, shade in ((0, color), (0.12, p.WHITE), (0.18, p.blend(color, p.WHITE, 0.15)))]
    columns, rows = (max(1, round((side - 0.5) / spacing)) for side in (width, length))
    places = [(((column + 0.5) / columns - 0.5) * (width - 0.5), ((row + 0.5) / rows - 0.5) * (length - 0.5))
              for column, row in np.ndindex(columns, rows)]
    return merge(_laid(borders, []), [_laid(motifs.moved(motif, at, spacing * 0.22), [], 3) for at in places])


def tiles(columns, rows, size, colors, grout=p.WHITE):
    """A tiled patch that faces +z, about its middle. The colours alternate diagonally."""
    def square(x, y, width, height, z, color):
        return sheet([[(x + i * width / 2, y + j * height / 2, z) for i in (-1, 1)] for j in (-1, 1)], color)

    face = size - 0.022
    return merge(square(0, 0, columns * size + 0.03, rows * size + 0.03, 0.001, grout), [
        square((column - (columns - 1) / 2) * size, (row - (rows - 1) / 2) * size, face, face, 0.002,
               colors[(column + row) % len(colors)]) for column, row in np.ndindex(columns, rows)])


def _laid(stacked, on_top, first=0):
    """Each of `stacked` lies on the one before; `on_top` shares the next layer."""
    layers = list(enumerate(stacked, first + 1)) + [(len(stacked) + first + 1, each) for each in on_top]
    return merge(flat(outline, color, (0, level * _LAYER, 0), LIE_FLAT) for level, (outline, color) in layers)
