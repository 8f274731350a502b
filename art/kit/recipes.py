"""Finds and runs the recipes: the functions that make one model each."""

import argparse
import importlib
import pkgutil
from dataclasses import dataclass
from fnmatch import fnmatch
from pathlib import Path, PurePath
from typing import Callable

from kit import glb, preview

ART = Path(__file__).resolve().parents[1]
MODELS = ART.parent / "content" / "models"


@dataclass
class _Recipe:
    path: PurePath
    make: Callable
    views: list


_recipes = []


def model(path, views=None):
    """Marks a function whose Node is saved as content/models/<path>.glb. `views` are its preview's cameras."""
    def register(make):
        _recipes.append(_Recipe(PurePath(path), make, views))
        return make
    return register


def main(arguments):
    """Makes the models of one folder of art/."""
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("patterns", nargs="*", default=["*"])
    parser.add_argument("--preview", type=Path)
    options = parser.parse_args(arguments)

    for module in pkgutil.walk_packages([str(ART / options.folder)], options.folder + "."):
        importlib.import_module(module.name)
    wanted = [recipe for recipe in _recipes if any(fnmatch(recipe.path.name, each) for each in options.patterns)]
    if not wanted:
        raise LookupError(f"art/{options.folder} has no model called {' or '.join(options.patterns)}")
    for recipe in wanted:
        _run(recipe, options.preview)


def _run(recipe, preview_folder):
    root = recipe.make()
    file = MODELS / f"{recipe.path}.glb"
    glb.write(root, file)
    meshes = [node.mesh for node, _ in root.walk() if node.mesh is not None]
    triangles = sum(len(mesh.triangles) for mesh in meshes)
    print(f"{recipe.path}: {triangles} triangles, {len(meshes)} meshes, {file.stat().st_size // 1024} KiB", flush=True)
    if preview_folder:
        preview_folder.mkdir(parents=True, exist_ok=True)
        preview.render(root, preview_folder.resolve() / f"{recipe.path.name}.png", recipe.views)
