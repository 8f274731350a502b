"""Door frames, and windows with their curtains and their view."""

import numpy as np

from house import motifs
from house.building.bake import Light
from house.furniture.parts import block, board, rod
from house.plan import DOOR_HEIGHT, DOOR_WIDTH, EYES, WALL
from kit import maths
from kit import palette as p
from kit.mesh import merge
from kit.node import UNLIT, Node
from kit.shapes import ball, sheet, torus

_DAYLIGHT = 6  # watts per square metre of window
_SUNSHINE = 7  # watts per square metre of beam
_SUN_TURN = (33, 14, 0)
_VIEW_DEPTH = 1.3  # how far the painted garden bulges out behind the wall
_VIEW_STEPS = 20


def door_frame():
    """The casing, and this room's half of the lining, which stands a hair inside the opening.

    A rounded strip runs up the middle of the casing, between a block at its foot and one with a rosette at each top
    corner, so that the opening has a moulded edge that catches the light.
    """
    width, depth = 0.17, WALL / 2 + 0.06
    z = 0.06 - depth / 2 - 0.01
    depth += 0.02
    x = (DOOR_WIDTH + width) / 2 - 0.005
    post = board((width, DOOR_HEIGHT, depth), p.WHITE, (x, DOOR_HEIGHT / 2, z), step=0.6)
    head = board((DOOR_WIDTH + 2 * width + 0.04, 0.2, depth), p.WHITE, (0, DOOR_HEIGHT + 0.095, z + 0.01), step=0.7)
    face = z + depth / 2
    foot, corner = 0.34, DOOR_HEIGHT + 0.1
    strip = board((0.08, corner - foot, 0.05), p.WHITE, (x + 0.01, (corner + foot) / 2, face), radius=0.022, step=0.6)
    lintel = board((DOOR_WIDTH + 0.2, 0.08, 0.05), p.WHITE, (0, corner, face + 0.01), radius=0.022, step=0.7)
    plinth = block((0.19, foot, 0.06), p.WHITE, (x + 0.01, foot / 2, face), radius=0.025)
    corner_block = block((0.2, 0.2, 0.06), p.WHITE, (x + 0.01, corner, face + 0.01), radius=0.025)
    rosette = ball((0.055, 0.055, 0.02), p.BUTTER, (x + 0.01, corner, face + 0.04), sides=8)
    return merge((post + strip + plinth + corner_block + rosette).paired(), head, lintel)


def window(width, sill, top, curtains, hem, scenery):
    """`scenery` is a number that makes each window's garden a little different."""
    height, middle = top - sill, (top + sill) / 2
    frame = [
        board((0.12, height, 0.16), p.WHITE, (width / 2, middle, -0.02)).paired(),
        board((width + 0.2, 0.13, 0.18), p.WHITE, (0, top, -0.02)),
        block((width + 0.34, 0.08, 0.26), p.WHITE, (0, sill, 0.02), radius=0.035, step=0.5),
        board((0.06, height, 0.06), p.WHITE, (0, middle, -0.03), step=0.3),
        board((width, 0.06, 0.05), p.WHITE, (0, middle + height * 0.15, -0.03), step=width / 5),
    ]
    daylight = Light("Daylight", at=(0, middle + 0.2, -0.45), turn=(25, 0, 0), watts=_DAYLIGHT * width * height,
                     color=(0.92, 0.96, 1), size=(width, height))
    view = Node("View", _garden(width / 2 + 0.4, sill, top, scenery), UNLIT)
    return Node("Window", merge(frame, _curtains(width / 2 + 0.42, top + 0.22, hem, curtains))).add(view, daylight)


def sunbeam(width, sill, top):
    """Shines through a window, and makes a warm pool on the floor."""
    size = (width + 0.6, top - sill + 0.4)
    at = (0, (top + sill) / 2, 0) - maths.rotation(_SUN_TURN).apply((0, 0, 1.2))
    return Light("Sunbeam", at=at, turn=_SUN_TURN, watts=_SUNSHINE * size[0] * size[1], color=(1, 0.85, 0.55), size=size,
                 spread=2.5)


def _curtains(edge, top, hem, color):
    tie = hem + (top - hem) * 0.36
    across, height = np.meshgrid(np.linspace(0, 1, 25), np.linspace(hem, top, 10))
    width = 0.2 + 0.48 * maths.smoothstep(tie, top, height) ** 0.7 + 0.16 * maths.smoothstep(tie, hem, height)
    folds = np.sin(across * 8 * np.pi)
    cloth = sheet(np.dstack([across * width - edge, height, 0.2 + (0.025 + 0.05 * width) * folds]), color)
    cloth = cloth.painted(p.blend(color, p.PLUM, 0.3), 0.3 - 0.3 * folds.ravel())
    lining = sheet(np.dstack([across * width - edge, height, np.full_like(height, 0.13)])[:, ::24], color).flipped()
    band = torus(0.125, 0.028, p.YELLOW, sides=10, tube_sides=5).placed((0.1 - edge, tie, 0.2), scale=(1, 1.4, 0.65))
    finial = ball(0.06, p.WOOD, (-edge - 0.12, top - 0.03, 0.2), sides=8)
    pole = rod((-edge - 0.1, top - 0.03, 0.2), (edge + 0.1, top - 0.03, 0.2), 0.025, p.WOOD)
    return merge(cloth, lining, band, finial).paired() + pole


def _garden(reach, sill, top, scenery):
    """Sky, hills and trees, painted flat and then bent into a bay that closes the window from every side."""
    random = np.random.default_rng(scenery)
    half = reach * np.pi / 2
    along = np.linspace(-half, half, _VIEW_STEPS + 1)
    horizon = min(EYES, sill + 0.5) - 0.12
    low, high = sill - 0.9, top + 0.9

    def band(heights, z, color):
        return sheet([np.column_stack([along, np.broadcast_to(y, along.shape), np.full_like(along, z)])
                      for y in heights],
                     color)

    sky = band([horizon - 0.3, horizon + 0.7, high], 0, "#e4f5ff")
    layers = [sky.painted("#a5d6fb", maths.smoothstep(horizon - 0.1, horizon + 0.8, sky.positions[:, 1]))]
    for row, color in enumerate(("#bfe5b0", "#a5d99a", "#8fcf8f")):
        crest = horizon - 0.27 * row + 0.13 * np.sin(along * (2.4 + 0.5 * row) + random.uniform(0, 6))
        layers.append(band([low, crest], 0.03 + 0.07 * row, color))
    for x in np.linspace(-0.75, 0.75, 5) * half:
        cloud = motifs.moved(motifs.cloud(), (x, horizon + random.uniform(0.5, 1.15)), random.uniform(0.16, 0.28))
        layers.append(motifs.cut_out(cloud).placed((0, 0, 0.06)))
    for x in (np.array([-0.6, -0.2, 0.3, 0.65]) + random.uniform(-0.08, 0.08, 4)) * half:
        tree = motifs.moved(motifs.tree(p.FOREST), (x, horizon - random.uniform(0, 0.15)), random.uniform(0.17, 0.27))
        layers.append(motifs.cut_out(tree, 0.01).placed((0, 0, 0.15)))

    def bend(points):
        angle, inwards = points[:, 0] / reach, 1 - points[:, 2]
        return np.column_stack([np.sin(angle) * reach * (0.8 + 0.2 * inwards), points[:, 1],
                                -0.02 - np.cos(angle) * _VIEW_DEPTH * inwards])

    def lid(height, color):
        return sheet([[(x, height, z) for z in (-_VIEW_DEPTH, -0.02)] for x in (-reach, reach)], color)

    return merge(merge(layers).warped(bend), lid(low, "#8fcf8f"), lid(high, "#a5d6fb").flipped())
