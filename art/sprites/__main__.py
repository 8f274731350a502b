"""Writes content/sprites: all of it, or the sprites that match patterns such as 'needs/*'."""

import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

from . import branding, controls, effects, icons, illustrations, markers, panels, shop, symbols

FOLDER = Path(__file__).resolve().parents[2] / "content" / "sprites"
GROUPS = (branding, controls, effects, icons, illustrations, markers, panels, shop, symbols)
THREADS = 3


def write_slices(sprites):
    lines = ["# Borders of the sprites that stretch, in pixels: [left, bottom, right, top]. Made by art/sprites."]
    lines += [f"{name}.png: {list(sprite.borders)}" for name, sprite in sprites.items() if sprite.borders]
    (FOLDER / "slices.yaml").write_text("\n".join(lines) + "\n")


def main(patterns):
    sprites = {name: sprite for group in GROUPS for name, sprite in group.sprites()}
    chosen = [name for name in sprites if any(fnmatch(name, pattern) for pattern in patterns)]
    with ThreadPoolExecutor(THREADS) as pool:
        list(pool.map(lambda name: sprites[name].write(FOLDER / f"{name}.png"), chosen))
    write_slices(sprites)


main(sys.argv[1:] or ["*"])
