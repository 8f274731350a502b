"""Writes content/sounds: all of it, or the sounds named on the command line."""

import sys
from pathlib import Path

from . import handling, household, music, voices, water  # noqa: F401 (importing fills the catalogue)
from .catalogue import CATALOGUE

FOLDER = Path(__file__).resolve().parents[2] / "content" / "sounds"

FOLDER.mkdir(parents=True, exist_ok=True)
for name in sys.argv[1:] or CATALOGUE:
    CATALOGUE[name].write(FOLDER / f"{name}.ogg")
