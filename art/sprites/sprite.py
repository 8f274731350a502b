"""From a drawing to a small PNG file."""

import io
import os
import subprocess
from dataclasses import dataclass

import numpy as np
from kit.palette import SKIN
from PIL import Image

from .drawing import FILTERS, placed, sticker

ICON_SIZE = 192  # pixels
RIM_ROOM = 0.88  # a motif shrinks by this to leave room for its white rim


@dataclass
class Sprite:
    """A drawing and its size. `scale` is pixels to a drawing unit; `smooth` keeps all colours of a soft fade."""

    drawing: str
    width: int
    height: int
    scale: float = 1
    borders: tuple = ()
    smooth: bool = False

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'stroke-linecap="round" stroke-linejoin="round" color-interpolation-filters="sRGB">'
                f'<defs>{FILTERS}</defs><g transform="scale({self.scale})">{self.drawing}</g></svg>')

    def write(self, path):
        png = piped(["rsvg-convert"], self.svg().encode())
        if not self.smooth:
            png = piped(["pngquant", "--speed=2", "--floyd=0.5", "-"], png)
        path.parent.mkdir(parents=True, exist_ok=True)
        without_dark_fringe(Image.open(io.BytesIO(png))).save(path, optimize=True)


TINT_GREY = "#808080"
TINT_BLACK = "#000000"


@dataclass
class Tint:
    """Only what of a drawing takes one colour, as its shade on white over how much it covers, for the game to tint.
    `grey` and `black` are the drawing with that colour as TINT_GREY and as TINT_BLACK."""

    grey: Sprite
    black: Sprite
    borders: tuple = ()

    def write(self, path):
        grey, black = (premultiplied(piped(["rsvg-convert"], one.svg().encode())) for one in (self.grey, self.black))
        shade = np.clip((grey - black)[..., :3] / 128, 0, None)
        # A pixel is shared by the colour, whatever else is drawn there (a blush, a line) and the clear around the
        # drawing. The layer covers only the colour's share, so that the rest of the picture shows through.
        own = shade.max(axis=-1)
        rest = black[..., :3].max(axis=-1) / 255 + 1 - black[..., 3] / 255
        cover = np.clip(own / np.maximum(own + rest, 1e-6), 0, 1)
        color = np.clip(shade / np.maximum(cover, 1e-6)[..., None], 0, 1)
        pixels = np.dstack([color * 255, cover * 255]).round().astype(np.uint8)
        pixels[cover == 0, :3] = 255
        path.parent.mkdir(parents=True, exist_ok=True)
        Image.fromarray(pixels, "RGBA").save(path, optimize=True)


def with_skin_layer(name, sprite_of):
    """`sprite_of(skin)` drawn with the usual skin, and beside it its skin layer ("-skin"), which the game lays over the
    picture and tints, so that the drawn baby wears the skin chosen in the shop."""
    yield name, sprite_of(SKIN)
    yield f"{name}-skin", Tint(sprite_of(TINT_GREY), sprite_of(TINT_BLACK))


def premultiplied(png):
    pixels = np.array(Image.open(io.BytesIO(png)).convert("RGBA")).astype(float)
    return np.dstack([pixels[..., :3] * pixels[..., 3:] / 255, pixels[..., 3]])


def square(drawing, size=ICON_SIZE, smooth=False):
    """A sprite of a drawing that fills 100 by 100 units."""
    return Sprite(drawing, size, size, size / 100, smooth=smooth)


def icon(drawing, size=ICON_SIZE):
    """A motif with a white rim, which reads on a card and over the room alike."""
    return square(sticker(placed(drawing, 50, 49, RIM_ROOM)), size)


def piped(command, data):
    one_thread = {**os.environ, "OMP_NUM_THREADS": "1", "RAYON_NUM_THREADS": "1"}  # sprites are made side by side
    return subprocess.run(command, input=data, env=one_thread, stdout=subprocess.PIPE, check=True).stdout


def without_dark_fringe(image):
    """Gives clear pixels the colour of the picture's edge, since filtering mixes them in."""
    pixels = np.array(image.convert("RGBA"))
    alpha = pixels[..., 3]
    edge = pixels[(alpha > 0) & (alpha < 255)]
    if alpha.all() or not len(edge):
        return image
    color = np.average(edge[:, :3], axis=0, weights=edge[:, 3]).round()
    if image.mode != "P":
        pixels[alpha == 0, :3] = color
        return Image.fromarray(pixels)
    palette = np.reshape(image.getpalette(), (-1, 3))
    palette[np.unique(np.array(image)[alpha == 0])] = color
    cleaned = Image.fromarray(np.array(image), "P")
    cleaned.putpalette(palette.ravel().tolist())
    cleaned.info["transparency"] = image.info["transparency"]
    return cleaned
