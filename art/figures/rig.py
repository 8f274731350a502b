"""Skeletons and poses. Every bone rests unrotated, so a pose is plain Euler degrees about the model's axes."""

import numpy as np
from scipy.spatial.transform import Rotation

from kit import maths

SIDES = {"Left": -1, "Right": 1}  # the sign of x on each side of a figure that faces +z
HIDDEN = 1e-3  # the scale of a bone whose shape is not on show; zero would leave no normals


def sided(side, point):
    """A point given for the right side, on the named side."""
    return np.asarray(point, float) * (SIDES[side], 1, 1)


def sided_turn(side, degrees):
    """Euler angles given for the right side, on the named side."""
    return np.asarray(degrees, float) * (1, SIDES[side], SIDES[side])


def wave(phase, cycles=1, lag=0.0):
    """A sine that runs through whole cycles as the phase goes from 0 to 1."""
    return np.sin(2 * np.pi * (phase * cycles - lag))


def glide(time, keys):
    """The value at a time, easing from one (time, value) key to the next."""
    value = np.asarray(keys[0][1], float)
    for (start, _), (end, target) in zip(keys, keys[1:]):
        value = value + (np.asarray(target) - value) * maths.smoothstep(start, end, time)
    return value


def _frame(along, bend_axis):
    along = along / np.linalg.norm(along)
    bend_axis = bend_axis / np.linalg.norm(bend_axis)
    return Rotation.from_matrix(np.stack([along, bend_axis, np.cross(along, bend_axis)], axis=1))


class Skeleton:
    """Named bones with their rest positions in the model; parents come before their children."""

    def __init__(self):
        self.parents = {}
        self.rest = {}
        self.hidden = set()

    def add(self, name, parent, position, hidden=False):
        """Adds a bone. The shape on a hidden one appears only in poses that scale it up."""
        self.parents[name] = parent
        self.rest[name] = np.asarray(position, float)
        if hidden:
            self.hidden.add(name)

    def chain(self, parent, joints, side=""):
        """Adds bones that hang one from the other; with a side, the positions are those of the right."""
        for name, position in joints.items():
            self.add(side + name, parent, sided(side or "Right", position))
            parent = side + name

    def offset(self, name):
        """The bone's rest position in its parent."""
        return self.rest[name] - self.rest.get(self.parents[name], 0)


class Pose:
    """Each bone's local position, rotation and scale at one moment."""

    def __init__(self, skeleton):
        self.skeleton = skeleton
        self.positions = {name: skeleton.offset(name) for name in skeleton.rest}
        self.rotations = {name: Rotation.identity() for name in skeleton.rest}
        self.scales = {name: np.full(3, HIDDEN if name in skeleton.hidden else 1.0) for name in skeleton.rest}

    def turn(self, bone, x=0.0, y=0.0, z=0.0):
        """Turns a bone further, about its parent's axes."""
        self.rotations[bone] = maths.rotation((x, y, z)) * self.rotations[bone]

    def turn_side(self, side, bone, x=0.0, y=0.0, z=0.0):
        """Turns a bone of one side by angles given for the right side."""
        self.turn(side + bone, *sided_turn(side, (x, y, z)))

    def move(self, bone, offset):
        """Shifts a bone in its parent's axes."""
        self.positions[bone] = self.positions[bone] + offset

    def scale(self, bone, factors):
        """Sets a bone's scale."""
        self.scales[bone] = np.maximum(np.ones(3) * factors, HIDDEN)

    def placement(self, bone):
        """The bone's position and rotation in the model."""
        if bone is None:
            return np.zeros(3), Rotation.identity()
        position, rotation = self.placement(self.skeleton.parents[bone])
        return position + rotation.apply(self.positions[bone]), rotation * self.rotations[bone]

    def carried(self, bone, rest_point):
        """Where a point of the resting model is now, if it moves with the bone."""
        position, rotation = self.placement(bone)
        return position + rotation.apply(rest_point - self.skeleton.rest[bone])

    def orient(self, bone, rotation):
        """Gives a bone a rotation in the model, whatever its parents do."""
        self.rotations[bone] = self.placement(self.skeleton.parents[bone])[1].inv() * rotation

    def reach(self, tip, target, bend_towards):
        """Bends the two bones above `tip` so that it comes to the target, or as near as it can."""
        lower = self.skeleton.parents[tip]
        upper = self.skeleton.parents[lower]
        upper_span, lower_span = self.skeleton.offset(lower), self.skeleton.offset(tip)
        upper_length, lower_length = np.linalg.norm(upper_span), np.linalg.norm(lower_span)
        aim = target - self.placement(upper)[0]
        distance = min(np.linalg.norm(aim), 0.999 * (upper_length + lower_length))
        aim = aim / np.linalg.norm(aim)
        outwards = bend_towards - aim * np.dot(bend_towards, aim)
        along = (distance**2 + upper_length**2 - lower_length**2) / (2 * distance)
        joint = aim * along + outwards / np.linalg.norm(outwards) * np.sqrt(upper_length**2 - along**2)
        rest_axis, axis = np.cross(upper_span, lower_span), np.cross(joint, aim)
        self.orient(upper, _frame(joint, axis) * _frame(upper_span, rest_axis).inv())
        self.orient(lower, _frame(aim * distance - joint, axis) * _frame(lower_span, rest_axis).inv())

    def mix(self, other, fraction):
        """Moves this pose a fraction of the way to another."""
        for bone, rotation in self.rotations.items():
            difference = (other.rotations[bone] * rotation.inv()).as_rotvec()
            self.rotations[bone] = Rotation.from_rotvec(difference * fraction) * rotation
            self.positions[bone] = self.positions[bone] + (other.positions[bone] - self.positions[bone]) * fraction
            self.scales[bone] = self.scales[bone] + (other.scales[bone] - self.scales[bone]) * fraction
