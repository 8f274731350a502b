"""The tree of a model: named nodes with meshes, materials and colliders."""

from dataclasses import dataclass, field

import numpy as np

from kit import maths, palette
from kit.mesh import Mesh
from kit.motion import Skin


@dataclass(eq=False)
class Material:
    """How a mesh is drawn; docs/scene-format.md explains `shading` and `gloss`."""

    name: str
    shading: str = "lit"
    gloss: float = 0.0
    color: str = palette.SNOW
    alpha: float = 1.0
    # Pictures are sRGB arrays from 0 to 1, (rows, columns, 3 or 4), with the top row first.
    texture: np.ndarray = None
    lightmap: np.ndarray = None

    @property
    def transparent(self):
        return self.alpha < 1 or (self.texture is not None and self.texture.shape[2] == 4)

    @property
    def needs_normals(self):
        return self.shading in ("lit", "skin")


MATTE = Material("Matte")
GLOSSY = Material("Glossy", gloss=0.6)
BAKED = Material("Baked", "baked")
UNLIT = Material("Unlit", "unlit")


@dataclass(eq=False)
class Node:
    """Becomes a scene object of the same name. Without a mesh it is a point or a group."""

    name: str
    mesh: Mesh = None
    material: Material = MATTE
    at: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)
    scale: float = 1
    children: list = field(default_factory=list)
    components: dict = field(default_factory=dict)
    tag: str = None
    layer: str = None
    active: bool = True
    skin: Skin = None
    clips: list = field(default_factory=list)  # of the root only

    def add(self, *children):
        """Hangs nodes below this one, and returns this one."""
        self.children.extend(children)
        return self

    def point(self, name, at, turn=(0, 0, 0)):
        """Adds an empty child, and returns this node."""
        return self.add(Node(name, at=at, turn=turn))

    def box_collider(self, size, center=(0, 0, 0), trigger=False):
        return self._collider("BoxCollider", trigger, size=size, center=center)

    def sphere_collider(self, radius, center=(0, 0, 0), trigger=False):
        return self._collider("SphereCollider", trigger, radius=radius, center=center)

    def capsule_collider(self, radius, height, center=(0, 0, 0), axis="Y", trigger=False):
        return self._collider("CapsuleCollider", trigger, radius=radius, height=height, center=center, axis=axis)

    def fitted_collider(self):
        """Adds the box that just holds this node's mesh."""
        low, high = self.mesh.bounds()
        return self.box_collider(high - low, (low + high) / 2)

    def matrix(self):
        """From this node's space to its parent's."""
        return maths.matrix(self.at, self.turn, self.scale)

    def walk(self, parent=np.eye(4), hidden=True):
        """Yields this node and all below it, each with its matrix to the model's space."""
        if self.active or hidden:
            to_model = parent @ self.matrix()
            yield self, to_model
            for child in self.children:
                yield from child.walk(to_model, hidden)

    def find(self, name):
        """The first node of that name, at or below this one."""
        return next(node for node, _ in self.walk() if node.name == name)

    def _collider(self, kind, trigger, **measures):
        fields = {key: value if isinstance(value, str) else np.round(value, 4).tolist()
                  for key, value in measures.items()}
        if trigger:
            fields["isTrigger"] = True
        earlier = sum(key.startswith(kind) for key in self.components)
        self.components[f"{kind}#{earlier + 1}" if earlier else kind] = fields
        return self
