"""The one palette of the game. Colours are sRGB texts; meshes hold them as linear values."""

import numpy as np

WHITE = "#fff8ee"
SNOW = "#ffffff"
CREAM = "#fdeadb"
SAND = "#f6dfc0"
BUTTER = "#fff0b8"
YELLOW = "#ffd97a"
GOLD = "#f2bd55"
ORANGE = "#ffb27d"
PEACH = "#ffd3b8"
TERRACOTTA = "#e8967a"
CORAL = "#f47f86"
RED = "#e85d66"
PINK = "#f7a8b0"
BLUSH = "#ffc9c6"
LILAC = "#c9b3e8"
LAVENDER = "#e2d6f3"
PLUM = "#9a7cc4"
BLUE = "#9cc8ee"
SKY = "#c4e4fb"
DENIM = "#6c9bd2"
NAVY = "#4a5f8f"
TEAL = "#6cbfb8"
MINT = "#9edcc6"
SEAFOAM = "#c6e9e2"
LIME = "#b5e09a"
LEAF = "#76c288"
FOREST = "#54a574"
WOOD = "#e3b583"
OAK = "#c98f5e"
WALNUT = "#9a6238"
COCOA = "#5a3626"
STEEL = "#cfd8e3"
GREY = "#a3aabb"
SLATE = "#5f6478"
INK = "#2e2838"
SKIN = "#ffd0b6"


def srgb(color):
    """The encoded channels of "#rrggbb", from 0 to 1."""
    return np.array([int(color[start:start + 2], 16) / 255 for start in (1, 3, 5)])


def decode(encoded):
    """From sRGB to linear light."""
    return np.where(encoded <= 0.04045, encoded / 12.92, ((encoded + 0.055) / 1.055) ** 2.4)


def encode(light):
    """From linear light to sRGB."""
    light = np.clip(light, 0, 1)
    return np.where(light <= 0.0031308, light * 12.92, 1.055 * light ** (1 / 2.4) - 0.055)


def linear(color):
    """The linear channels of a palette colour; arrays are taken to be linear already."""
    return decode(srgb(color)) if isinstance(color, str) else np.asarray(color, float)


def blend(first, second, amount):
    """The palette colour that lies `amount` of the way from one to the other."""
    channels = srgb(first) + (srgb(second) - srgb(first)) * amount
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)
