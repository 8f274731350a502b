"""Quick pictures of a model, shaded about as the game shades it and with back faces left out."""

from dataclasses import dataclass, replace

import bpy
import numpy as np
from PIL import Image

from kit import blender, maths, palette
from kit.mesh import merge

_SAMPLES = 5
_PAGE_WIDTH = 2000  # pixels
_BACKDROP = "#8fa3b3"
_KEY_LIGHT = maths.unit((0.35, 0.8, 0.5))
_AROUND = [(0, 0.15, 1), (0.8, 0.6, 0.8), (-1, 0.3, -0.7)]


@dataclass
class View:
    """A camera; `angle` is its field of view across, in degrees."""

    eye: tuple
    target: tuple
    angle: float = 90
    size: tuple = (800, 450)


def render(root, path, views=None):
    """Saves views of a model side by side; without any, it is shown from the front, from above and from behind."""
    scene = blender.fresh_scene(_SAMPLES)
    scene.world.color = palette.linear(_BACKDROP)
    scene.cycles.max_bounces = 0
    scene.cycles.transparent_max_bounces = 32
    scene.cycles.filter_width = 1.1
    scene.render.use_persistent_data = True
    shown = [_show(node.mesh.transformed(matrix), node.material)
             for node, matrix in root.walk(hidden=False) if node.mesh is not None]
    views = views or _views_around(merge(shown))
    scene.camera = blender.link(bpy.data.cameras.new("Camera"))
    scene.camera.data.clip_start = 0.01
    scene.render.filepath = str(path)

    width, height = views[0].size
    columns = max(1, _PAGE_WIDTH // width)
    page = Image.new("RGB", (width * min(columns, len(views)), height * -(-len(views) // columns)))
    for index, view in enumerate(views):
        scene.render.resolution_x, scene.render.resolution_y = view.size
        scene.camera.data.angle = np.radians(view.angle)
        scene.camera.location = maths.vector(view.eye)[blender.SWAP]
        blender.aim(scene.camera, maths.vector(view.target) - view.eye)
        bpy.ops.render.render(write_still=True)
        page.paste(Image.open(path), (index % columns * width, index // columns * height))
    page.save(path)


def _views_around(mesh):
    low, high = mesh.bounds()
    middle = (low + high) / 2
    distance = np.linalg.norm(high - low) * 1.8
    return [View(middle + maths.unit(side) * distance, middle, 30, (360, 360)) for side in _AROUND]


def _show(mesh, material):
    colors = mesh.colors * palette.linear(material.color)
    if material.needs_normals:
        colors = colors * (0.72 + 0.33 * mesh.normals() @ _KEY_LIGHT)[:, None]
    if material.lightmap is not None:
        colors = colors * 2
    blender.to_object(replace(mesh, colors=colors)).data.materials.append(_glowing(material))
    return mesh


def _glowing(material):
    result = bpy.data.materials.new(material.name)
    result.use_nodes = True
    result.cycles.sample_as_light = False
    tree = result.node_tree

    def add(kind, inputs=(), **settings):
        node = tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        for socket, value in zip(node.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                tree.links.new(value, socket)
            else:
                socket.default_value = value
        return node.outputs

    color = add("VertexColor", layer_name=blender.COLORS)[0]
    front = add("Math", [1, add("NewGeometry")["Backfacing"]], operation="SUBTRACT")[0]
    alpha = add("Math", [front, material.alpha], operation="MULTIPLY")[0]
    for picture, channel in ((material.texture, "uv"), (material.lightmap, "light_uv")):
        if picture is not None:
            sample = add("TexImage", [add("UVMap", uv_map=channel)[0]], image=_image(picture))
            color = add("VectorMath", [color, sample[0]], operation="MULTIPLY")[0]
            alpha = add("Math", [alpha, sample[1]], operation="MULTIPLY")[0]
    shader = add("MixShader", [alpha, add("BsdfTransparent")[0], add("Emission", [color])[0]])[0]
    tree.links.new(shader, tree.nodes["Material Output"].inputs[0])
    return result


def _image(picture):
    rows, columns, channels = picture.shape
    image = bpy.data.images.new("Picture", columns, rows, alpha=True)
    pixels = np.dstack([picture, np.ones((rows, columns, 4 - channels))])
    image.pixels.foreach_set(pixels[::-1].astype("float32").ravel())
    return image
