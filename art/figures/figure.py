"""Puts a skeleton, its meshes, its points and its clips together as one model."""

import numpy as np

from figures.rig import Pose
from kit import maths
from kit.mesh import merge
from kit.motion import Clip, Skin, Track
from kit.node import Material, Node

FRAMES_PER_SECOND = 30
SKIN = Material("Skin", "skin", gloss=0.15)
CLOTH = Material("Cloth")


class Figure:
    """A model under construction. `origin` is the point of the sculpture that the model stands on."""

    def __init__(self, skeleton, origin=(0, 0, 0)):
        self.skeleton = skeleton
        self.origin = maths.vector(origin)
        self.root = Node("Figure")
        self.bones = {}
        self.takes = []
        self.resting = self._values(Pose(skeleton))
        for name, parent in skeleton.parents.items():
            self.bones[name] = Node(name, at=self.resting[name, "translation"], scale=self.resting[name, "scale"])
            self.bones.get(parent, self.root).add(self.bones[name])
        self.skin = Skin(list(self.bones.values()), [position - self.origin for position in skeleton.rest.values()])

    def mesh(self, name, parts, material, active=True):
        """Adds one draw call."""
        self.root.add(Node(name, merge(parts).placed(-self.origin), material, skin=self.skin, active=active))

    def point(self, name, bone, position, turn=(0, 0, 0)):
        """Adds an empty node that a bone carries, at a place in the resting sculpture."""
        self.bones[bone].point(name, position - self.skeleton.rest[bone], turn)

    def clip(self, name, seconds, animate, loop=True, events=None, only=None):
        """Adds the clip that `animate(pose, phase)` poses, for a phase from 0 to 1.

        It keys all that any of the figure's clips moves, or with `only` no more than the bones named there.
        """
        frames = []
        for phase in np.linspace(0, 1, round(seconds * FRAMES_PER_SECOND) + 1):
            pose = Pose(self.skeleton)
            animate(pose, phase)
            frames.append(self._values(pose))
        tracks = {key: np.array([frame[key] for frame in frames]) for key in self.resting}
        self.takes.append((Clip(name, seconds, [], loop, events or {}), tracks, only or self.bones))

    def finished(self):
        """The model's root node."""
        moved = [
            key
            for key, rest in self.resting.items()
            if any(not np.allclose(tracks[key], rest, atol=1e-5) for _, tracks, _ in self.takes)
        ]
        for clip, tracks, bones in self.takes:
            clip.tracks = [Track(self.bones[bone], path, tracks[bone, path]) for bone, path in moved if bone in bones]
            self.root.clips.append(clip)
        return self.root

    def _values(self, pose):
        values = {}
        for bone, parent in self.skeleton.parents.items():
            quaternion = pose.rotations[bone].as_quat()
            values[bone, "translation"] = pose.positions[bone] - (0 if parent else self.origin)
            values[bone, "rotation"] = quaternion * np.copysign(1, quaternion[3])
            values[bone, "scale"] = pose.scales[bone]
        return values
