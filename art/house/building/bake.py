"""Bakes a room's light with Cycles and grades it to the game's soft look."""

import os
from dataclasses import dataclass, replace

import bpy
import numpy as np

from house.plan import CEILING
from kit import blender, maths, palette
from kit.node import Node

_SAMPLES = int(os.environ.get("ART_SAMPLES", 48))
_FILL_SPACING = 3.6  # metres between the soft lights under the ceiling
_DOWNLIGHT = 0.55  # watts per square metre of floor
_GLOW = 1.0  # the same, for the lights that shine all round
_OUTSIDE = (0.3, 0.29, 0.28)  # what comes in through the doorways
_BURIED = 0.02  # of the typical light; darker samples lie inside something

_CORNER_SHADE = 0.62  # so much even light leaves corners and the floor under things too bright
_CORNER_REACH = 1.1  # metres
_SATURATION = 0.6
_CONTRAST = 0.85
_EXPOSURE = np.array([0.83, 0.775, 0.71])  # warm, and low enough to leave room for lamps and sunshine
_SHADE = np.array([0.25, 0.19, 0.22])  # the least light anywhere: shadows are warm, never black
_BRIGHTEST = 1.5


@dataclass(eq=False)
class Light(Node):
    """Shines in the bake and is left out of the model. With a `size` it is a panel that shines along its +z."""

    watts: float = 10
    color: tuple = (1, 0.6, 0.25)
    size: tuple = None
    spread: float = 180  # degrees; of a panel


def bake(plan, lightmap, surfaces, furniture, lights):
    """Returns the lightmap's picture and the light at each vertex of the furniture, all in house coordinates."""
    scene = blender.fresh_scene(_SAMPLES)
    scene.world.color = _OUTSIDE
    scene.world.light_settings.distance = _CORNER_REACH
    scene.cycles.max_bounces = scene.cycles.diffuse_bounces = 3
    scene.cycles.sample_clamp_indirect = 2
    for light, matrix in [*lights, *_fill_lights(plan)]:
        _switch_on(light, matrix)

    image = bpy.data.images.new("Light", *lightmap.size, float_buffer=True)
    furniture_object, surfaces_object = _reflecting(furniture, image), _reflecting(surfaces, image)

    def bake_pass(samples, **settings):
        scene.cycles.samples = samples
        blender.select(surfaces_object)
        bpy.ops.object.bake(target="IMAGE_TEXTURES", uv_layer="light_uv", margin=0, **settings)
        picture = np.array(image.pixels[:]).reshape(*lightmap.size[::-1], 4)[..., :3]
        scene.cycles.samples = 3 * samples
        return picture, blender.baked_vertices(furniture_object, **settings)

    diffuse = bake_pass(_SAMPLES, type="DIFFUSE", pass_filter={"DIRECT", "INDIRECT"})
    openness = bake_pass(_SAMPLES // 3, type="AO")
    texels, vertices = (light * (1 - _CORNER_SHADE * (1 - seen)) for light, seen in zip(diffuse, openness))

    # Exposing for the typical texel makes all rooms equally bright, whatever their size and colours.
    brightness = texels.mean(axis=-1)
    typical = np.percentile(brightness[brightness > 0], 60)
    texels = lightmap.cleaned(texels, brightness > typical * _BURIED)
    vertices = _cleaned(furniture, vertices, vertices.mean(axis=-1) > typical * _BURIED)
    return palette.encode(_graded(texels / typical) / 2)[::-1], _graded(vertices / typical)


def _fill_lights(plan):
    extent = plan.high - plan.low
    columns, rows = np.maximum(1, np.round(extent[[0, 2]] / _FILL_SPACING)).astype(int)
    area = extent[0] * extent[2] / (columns * rows)
    for column, row in np.ndindex(columns, rows):
        x, _, z = plan.low + extent * ((column + 0.5) / columns, 0, (row + 0.5) / rows)
        yield (Light("Down", watts=_DOWNLIGHT * area, color=(1, 0.97, 0.93), size=(1.6, 1.6)),
               maths.matrix((x, CEILING - 0.05, z), (90, 0, 0)))
        x, z = maths.mix(np.array([x, z]), (plan.low + extent / 2)[[0, 2]], 0.12)
        yield Light("Glow", watts=_GLOW * area, color=(0.95, 0.96, 1)), maths.matrix((x, 2.2, z))


def _switch_on(light, matrix):
    data = bpy.data.lights.new(light.name, "AREA" if light.size else "POINT")
    data.energy, data.color = light.watts, light.color
    if light.size:
        data.shape = "RECTANGLE"
        data.size, data.size_y = light.size
        data.spread = np.radians(light.spread)
    else:
        data.shadow_soft_size = 0.1 * np.sqrt(light.watts)
    blender.aim(blender.link(data, matrix[:3, 3]), matrix[:3, 2])


def _reflecting(mesh, image):
    material = bpy.data.materials.new("Diffuse")
    material.use_nodes = True
    nodes, links = material.node_tree.nodes, material.node_tree.links
    color, diffuse, target = (nodes.new("ShaderNode" + kind) for kind in ("VertexColor", "BsdfDiffuse", "TexImage"))
    color.layer_name = blender.COLORS
    links.new(color.outputs[0], diffuse.inputs[0])
    links.new(diffuse.outputs[0], nodes["Material Output"].inputs[0])
    target.image = image
    nodes.active = target
    thing = blender.to_object(replace(mesh, colors=0.15 + 0.7 * mesh.colors))
    thing.data.materials.append(material)
    return thing


def _cleaned(mesh, light, valid):
    """Buried vertices take the light of their neighbours, so that no black creeps out over visible faces."""
    filled = mesh.relaxed(light, 3, np.where(valid, 1, 1e-3))
    light = np.where(valid[:, None], light, 0.85 * filled)
    return 0.6 * light + 0.4 * mesh.relaxed(light)


def _graded(light):
    light = maths.mix(light.mean(axis=-1, keepdims=True), light, _SATURATION).clip(0) ** _CONTRAST
    light = _SHADE + (1 - _SHADE) * light
    rolled_off = 1 + (_BRIGHTEST - 1) * np.tanh((light - 1) / (_BRIGHTEST - 1))
    return np.where(light > 1, rolled_off, light) * _EXPOSURE
