"""The bridge to Blender, whose space is the game's with y and z swapped."""

from dataclasses import replace

import bpy
import numpy as np
from mathutils import Vector
from scipy.spatial import cKDTree

from kit import maths, palette
from kit.mesh import Mesh, merge

SWAP = [0, 2, 1]
COLORS = "Colors"


def fresh_scene(samples=1):
    """Empties Blender and sets Cycles up."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.use_adaptive_sampling = False
    scene.view_settings.view_transform = "Standard"
    scene.world = bpy.data.worlds.new("World")
    return scene


def link(data, at=(0, 0, 0)):
    """Puts a mesh, a light or a camera into the scene, as the only selected object."""
    thing = bpy.data.objects.new(data.name, data)
    thing.location = maths.vector(at)[SWAP]
    bpy.context.scene.collection.objects.link(thing)
    select(thing)
    return thing


def select(thing):
    """Makes an object the one that operators work on."""
    for other in bpy.context.scene.objects:
        other.select_set(other == thing)
    bpy.context.view_layer.objects.active = thing


def aim(thing, direction):
    """Points a light or a camera."""
    thing.rotation_euler = Vector(maths.vector(direction)[SWAP]).to_track_quat("-Z", "Y").to_euler()


def to_object(mesh):
    """A smooth-shaded object with the mesh's colours and texture coordinates."""
    triangles = mesh.flipped().triangles
    data = bpy.data.meshes.new("Mesh")
    data.from_pydata(mesh.positions[:, SWAP].tolist(), [], triangles.tolist())
    data.polygons.foreach_set("use_smooth", [True] * len(triangles))
    for channel in ("uv", "light_uv"):
        if channel in mesh.channels:
            data.uv_layers.new(name=channel).data.foreach_set("uv", mesh.channels[channel][triangles].ravel())
    colors = data.color_attributes.new(COLORS, "FLOAT_COLOR", "POINT")
    colors.data.foreach_set("color", np.column_stack([mesh.colors, np.ones(len(mesh.colors))]).ravel())
    data.color_attributes.active_color = colors
    return link(data)


def read(collection, attribute, width, dtype="float32"):
    """One attribute of every element of a Blender collection, as rows."""
    values = np.empty(len(collection) * width, dtype)
    collection.foreach_get(attribute, values)
    return values.reshape(-1, width)


def from_object(thing):
    """The shape of an object, in white."""
    data = thing.data
    data.calc_loop_triangles()
    return Mesh(read(data.vertices, "co", 3)[:, SWAP], read(data.loop_triangles, "vertices", 3, "int32")).flipped()


def modify(thing, kind, **settings):
    """Applies one of Blender's modifiers."""
    modifier = thing.modifiers.new(kind, kind)
    for name, value in settings.items():
        setattr(modifier, name, value)
    select(thing)
    bpy.ops.object.modifier_apply(modifier=modifier.name)


def fused(parts, voxel, smoothing, triangles):
    """Melts closed shapes into one smooth skin of about that many triangles, coloured like the nearest part."""
    source = merge(parts)
    fresh_scene()
    thing = to_object(source)
    modify(thing, "REMESH", mode="VOXEL", voxel_size=voxel)
    modify(thing, "SMOOTH", iterations=smoothing, factor=1)
    return _reduced(thing, source, triangles)


def decimated(mesh, triangles):
    """The same shape in about that many triangles."""
    fresh_scene()
    return _reduced(to_object(mesh), mesh, triangles)


def baked_vertices(thing, **bake):
    """Runs a Cycles bake and returns its colour at each vertex."""
    select(thing)
    bpy.ops.object.bake(target="VERTEX_COLORS", **bake)
    return read(thing.data.color_attributes[COLORS].data, "color", 4)[:, :3].astype(float)


def openness(mesh, distance, others=(), samples=48):
    """How much of the sky each vertex sees within a distance, from 0 to 1. `others` only cast shade."""
    fresh_scene(samples).world.light_settings.distance = distance
    for other in others:
        to_object(other)
    seen = baked_vertices(to_object(mesh), type="AO")[:, :1]
    # Vertices buried in another part would smear their black over faces that are in plain sight.
    return mesh.relaxed(seen, 1, np.where(seen[:, 0] > 0.05, 1, 0.02))[:, 0]


def occluded(mesh, distance, shade="#a890a8", others=()):
    """The mesh with its creases tinted towards `shade`."""
    tint = maths.mix(palette.linear(shade), np.ones(3), openness(mesh, distance, others))
    return replace(mesh, colors=mesh.colors * tint)


def _reduced(thing, source, triangles):
    thing.data.calc_loop_triangles()
    modify(thing, "DECIMATE", ratio=min(1, triangles / len(thing.data.loop_triangles)))
    result = from_object(thing)
    _, nearest = cKDTree(source.positions).query(result.positions)
    return result.painted(source.colors[nearest])
