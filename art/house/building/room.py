"""Puts a room together from its plan, its textures and its furniture."""

from dataclasses import replace

import numpy as np

from house.building import bake, colliders, shell
from house.building.lightmap import Lightmap
from house.furniture import openings
from house.furniture.parts import board
from house.plan import CEILING, EYES, FACING
from kit import palette
from kit.mesh import Mesh, merge
from kit.node import BAKED, MATTE, UNLIT, Material, Node
from kit.preview import View

_LOWEST_EYES = 1.2  # nothing that faces down below this is ever seen
_RUG_BRIGHTNESS = 0.88  # floors get the most light, in which pastel colours would turn white
_TOUCHING = 0.06  # a face this near to a wall that it looks at is hidden


def views(plan):
    """Preview cameras: from the middle of the room towards its corners, from a step back."""
    middle, reach = (plan.low + plan.high) / 2 * (1, 0, 1), (plan.high - plan.low) / 2
    corners = [reach * (x, 0, z) for x, z in ((-1, 1), (1, 1), (1, -1), (-1, -1))]
    return [View(middle - 0.25 * corner + (0, EYES, 0), middle + corner + (0, 0.9, 0), 95, (960, 540))
            for corner in corners]


class Room:
    """Collects what a room holds; `build` bakes the light and returns the model.

    Within a piece, MATTE meshes get baked light, UNLIT ones glow, and `Light` nodes shine in the bake. Meshes of any
    other material are left as they are, for parts that move.
    """

    def __init__(self, plan, wallpaper, floor, ceiling=palette.CREAM):
        self.plan = plan
        self._wallpaper, self._floor, self._ceiling = wallpaper, floor, ceiling
        self._lightmap = Lightmap(plan)
        self._openings = shell.doorways(plan)
        self._pieces = Node("Pieces")
        self._dressing = Node("Dressing", material=BAKED)
        self._trim = []
        self._sunny_wall = None
        for door in self._openings:
            self.dress(openings.door_frame(), *self.by(door.wall, door.along))
            self._add_trim(shell.threshold(plan, door), "floor")

    def by(self, wall, along, out=0, height=0):
        """The place and the turn of a piece with its back to a wall: `room.put(piece, *room.by("north", 2, 0.5))`."""
        return self.plan.on_wall(wall, along, height, out), FACING[wall]

    def put(self, piece, at, facing=0, snug=True):
        """Adds furniture that the game has to find: it stays a node with its own mesh. See `close_gaps` for `snug`."""
        self._pieces.add(self._stood(piece, at, facing, snug))

    def fit(self, piece, at, facing=0, snug=True):
        """Like `put`, but the piece's own mesh is drawn with the dressing, which saves its draw call."""
        self.dress(piece.mesh, at, facing)
        self.put(replace(piece, mesh=None), at, facing, snug)

    def dress(self, piece, at=(0, 0, 0), facing=0, snug=True):
        """Adds a node or a mesh that is only looked at or bumped into: all of these are drawn as one mesh."""
        piece = Node("Ornament", piece) if isinstance(piece, Mesh) else piece
        self._dressing.add(self._stood(piece, at, facing, snug))

    def hang(self, piece, wall, along, height):
        """Dresses a wall."""
        self.dress(piece, *self.by(wall, along, height=height))

    def rug(self, mesh, at, facing=0):
        """Lays something flat on the floor, whose light and shadows it shares."""
        self._add_trim(replace(mesh, colors=mesh.colors * _RUG_BRIGHTNESS).placed(at, (0, facing, 0)), "floor")

    def cover(self, mesh, wall, along, height):
        """Sticks something flat on a wall, whose light and shadows it shares."""
        self._add_trim(mesh.placed(self.plan.on_wall(wall, along, height), (0, FACING[wall], 0)), wall)

    def window(self, wall, along, curtains, width=1.8, sill=1.55, top=3.15, hem=0.5):
        """Cuts a window into an outer wall. The curtains, of that colour, end at the height `hem`."""
        self._openings.append(shell.Opening(wall, along, width, sill, top))
        scenery = len(self._openings)
        window = openings.window(width, sill, top, curtains, hem, scenery)
        # The sun stands on one side of a room: that of its first window.
        self._sunny_wall = self._sunny_wall or wall
        if wall == self._sunny_wall:
            window.add(openings.sunbeam(width, sill, top))
        self.dress(window, *self.by(wall, along))

    def beams(self, *places, color=palette.WOOD):
        """Spans the ceiling from south to north at those x."""
        south, north = self.plan.z
        for x in places:
            self.dress(board((0.26, 0.2, north - south), color, step=0.7), (x, CEILING - 0.07, (south + north) / 2))

    def point(self, name, at, facing=0):
        """Marks a place for a scene file."""
        self._pieces.point(name, at, (0, facing, 0))

    def build(self):
        plan = self.plan
        floor = self._lightmap.mapped(shell.floor(plan), "floor")
        ceiling = self._lightmap.mapped(shell.ceiling(plan, self._ceiling), "ceiling")
        walls = merge(self._lightmap.mapped(shell.wall(plan, wall, self._openings), wall) for wall in FACING)
        mouldings = [self._lightmap.mapped(shell.mouldings(plan, wall), wall, (0, 0.4, 0)) for wall in FACING]
        mouldings.append(self._lightmap.mapped(shell.cornice(plan), "ceiling", (0.7, 0, 0.7)))

        surfaces = merge(floor.painted(_average(self._floor)), walls.painted(_average(self._wallpaper)), ceiling)
        light = self._bake(surfaces)
        self._merge_dressing()

        def lit(name, mesh, texture=None):
            return Node(name, mesh, Material(name, "lightmap", texture=texture, lightmap=light))

        return Node(plan.name).add(
            colliders.add_floor(lit("Floor", floor, self._floor), plan),
            colliders.add_walls(lit("Walls", walls, self._wallpaper), plan),
            lit("Trim", merge(ceiling, mouldings, self._trim)),
            self._dressing,
            *self._pieces.children,
        )

    def _stood(self, piece, at, facing, snug):
        piece.at, piece.turn = at, (0, facing, 0)
        if snug:
            colliders.close_gaps(piece, self.plan)
        return piece

    def _add_trim(self, mesh, surface):
        self._trim.append(self._lightmap.mapped(mesh, surface))

    def _bake(self, surfaces):
        """Lights the furniture's vertices, takes the lights out and returns the lightmap."""
        nodes = [*self._dressing.walk(), *self._pieces.walk()]
        fixed = [(node, node.mesh.transformed(matrix)) for node, matrix in nodes
                 if node.mesh is not None and node.material is MATTE]
        lights = [(node, matrix) for node, matrix in nodes if isinstance(node, bake.Light)]
        picture, light = bake.bake(self.plan, self._lightmap, surfaces, merge(mesh for _, mesh in fixed), lights)

        ends = np.cumsum([len(mesh.positions) for _, mesh in fixed])
        for (node, in_house), share in zip(fixed, np.split(light, ends)):
            colors = node.mesh.colors * share
            # Scaling instead of clipping keeps the hue of what is brightly lit.
            colors = colors / np.maximum(1, colors.max(axis=1, keepdims=True))
            node.mesh = replace(node.mesh, colors=colors).selected(self._visible(in_house))
            node.material = BAKED
        for node, _ in nodes:
            node.children = [child for child in node.children if not isinstance(child, bake.Light)]
        return picture

    def _visible(self, mesh):
        normals, corners = mesh.face_normals(), mesh.positions[mesh.triangles]
        normals = normals / np.linalg.norm(normals, axis=1, keepdims=True).clip(1e-12)
        to_low = (normals < -0.9) & (corners - self.plan.low < (_TOUCHING, _LOWEST_EYES, _TOUCHING)).all(axis=1)
        to_high = (normals > 0.9) & (self.plan.high - corners < _TOUCHING).all(axis=1)
        return ~(to_low | to_high).any(axis=1)

    def _merge_dressing(self):
        """Moves all dressing, and whatever glows, into one mesh. Of the dressing's nodes only the solid ones stay."""
        meshes = [node.mesh.transformed(matrix) for node, matrix in self._dressing.walk() if node.mesh is not None]
        for node, matrix in self._pieces.walk():
            glowing = [child for child in node.children if child.material is UNLIT]
            meshes += [child.mesh.transformed(matrix @ child.matrix()) for child in glowing]
            node.children = [child for child in node.children if child not in glowing]
        self._dressing.mesh = merge(meshes)
        self._dressing.children = [replace(piece, mesh=None, children=[])
                                   for piece in self._dressing.children if piece.components]


def _average(texture):
    return palette.decode(texture).mean(axis=(0, 1))
