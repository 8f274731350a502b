"""Drawn faces. Every eye and mouth shape lies on the head with a bone of its own, and a pose shows one of each."""

from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

from figures import colors
from figures.casting import bound
from figures.decal import Canvas, arc, ellipse, taper
from figures.rig import SIDES
from kit import palette
from kit.mesh import merge
from kit.shapes import tube

EYE_HEIGHT = 1.12  # of the eye's half width
BLINK_SECONDS = 0.14
CLOSED_EYES = ("Shut", "Laughing", "Squeezed")
# The angles round the eye, in degrees from its outer corner, between which each lid's edge runs.
LIDS = {"SadLid": (8, 128), "CrossLid": (48, 178), "HeavyLid": (12, 168)}
# Open mouths: how far the corners are raised, the upper and lower lips' bulge and the width, in half widths.
OPEN_MOUTHS = {
    "Smile": (0.3, -0.22, 0.82, 0.9),
    "Grin": (0.42, -0.1, 1.35, 1.15),
    "Wail": (-0.6, 1.0, 0.28, 1.2),
    "Round": (-0.1, 0.42, 0.42, 0.42),
}
# Closed mouths: how far the corners are raised and the width.
CLOSED_MOUTHS = {"Content": (0.32, 0.9), "Frown": (-0.4, 0.75)}


@dataclass(frozen=True)
class Layout:
    """Where the features sit, seen from the front, in metres. Sizes are half widths."""

    eye: tuple
    eye_size: float
    brow_height: float
    brow_thickness: float
    mouth_height: float = None  # none for a muzzle with a jaw of its own
    mouth_size: float = 0.0
    teeth: float = 0.7  # of the mouth's width
    iris: float = 0.82  # of the eye's width
    lids: tuple = ()
    tears: bool = False


@dataclass(frozen=True)
class Expression:
    """The shapes on show. A positive brow tilt is worried, a negative one cross; the lift is in eye sizes."""

    mouth: str = "Content"
    eyes: str = "Eye"
    lid: str = None
    brow_lift: float = 0.0
    brow_tilt: float = 0.0
    tears: bool = False


def blinking(seconds, *moments):
    """Whether the eyes are shut for a blink that starts at one of the moments."""
    return any(0 <= seconds - moment < BLINK_SECONDS for moment in moments)


class Face:
    """Draws the features onto a head, adds their bones below Head, and poses them."""

    def __init__(self, head, skeleton, layout, brow_color):
        self.head = head
        self.skeleton = skeleton
        self.layout = layout
        self.shapes = []
        self.features = []
        self.lids = []
        self.irises = {}
        for side in SIDES:
            eye = Canvas(head, self._eye_centre(side), layout.eye_size, flip=SIDES[side])
            self._draw_open_eye(side, eye)
            self._draw_closed_eyes(side, eye)
            self._draw_lids(side, eye)
            self._draw_brow(side, eye, brow_color)
            if layout.tears:
                self._draw_tears(side, eye)
        if layout.mouth_height is not None:
            self._draw_mouths(Canvas(head, (0, layout.mouth_height), layout.mouth_size))

    def express(self, pose, expression, blink=False, opening=1.0, throb=1.0):
        """Shows an expression. `opening` stretches the mouth and `throb` the tears."""
        for bone in self.shapes:
            pose.scale(bone, 0)
        eyes = "Shut" if blink and expression.eyes == "Eye" else expression.eyes
        for side in SIDES:
            pose.scale(side + eyes, 1)
            if expression.lid and eyes == "Eye":
                pose.scale(side + expression.lid, 1)
            if expression.tears:
                pose.scale(side + "Tears", (1, throb, throb))
            self._pose_brow(pose, side, expression)
        if self.layout.mouth_height is not None:
            # Depth scales with height, which keeps the shape on the slope of the chin.
            pose.scale("Mouth" + expression.mouth, (1, opening, opening))

    def _eye_centre(self, side):
        return self.layout.eye[0] * SIDES[side], self.layout.eye[1]

    def _add_shape(self, bone, canvas, parts, shown=False, pivot=(0, 0)):
        self.skeleton.add(bone, "Head", canvas.place([pivot], layer=2)[0], hidden=not shown)
        self.shapes.append(bone)
        self.features.append(bound(merge(parts), bone))

    def _draw_open_eye(self, side, eye):
        size = self.layout.iris
        centre = np.array([size - 0.93, -0.02])
        iris = ellipse(centre, size, size * EYE_HEIGHT)
        glint = np.array([-0.3 * SIDES[side], 0.38])
        parts = [
            eye.patch(ellipse((0, 0), 1, EYE_HEIGHT), colors.EYE_WHITE, layer=0),
            eye.patch(ellipse(centre, size * 0.62, size * 0.62 * EYE_HEIGHT, 16), colors.PUPIL, layer=2, rings=(1,)),
            eye.patch(ellipse(centre + glint, 0.24, 0.25, 10), colors.EYE_WHITE, layer=3, rings=(1,)),
            eye.patch(ellipse(centre - glint, 0.11, 0.11, 6), colors.EYE_WHITE, layer=3, rings=(1,)),
            eye.line(arc((0, 0), 1, EYE_HEIGHT, -12, 188, 13), 0.11, colors.LASH, layer=3),
        ]
        self._add_shape(side + "Eye", eye, parts, shown=True)
        disc = eye.patch(iris, palette.SNOW, layer=1, rings=(0.8, 1))
        height = (disc.positions[:, 1] - self.layout.eye[1]) / self.layout.eye_size
        light = np.clip(0.65 - 0.6 * height, 0.2, 1)
        light[-len(iris) :] *= 0.35
        self.irises[side] = bound(disc.painted(disc.colors * light[:, None]), side + "Eye")

    def _draw_closed_eyes(self, side, eye):
        strokes = {
            "Shut": [arc((0, 0.1), 1.05, 0.62, 195, 345, 9)],
            "Laughing": [arc((0, -0.35), 1.0, 0.85, 12, 168, 9)],
            "Squeezed": [arc((0.3, -0.9), 1.5, 1.2, 60, 150, 6), arc((0.1, -0.9), 1.6, 0.78, 55, 136, 6)],
        }
        for name in CLOSED_EYES:
            self._add_shape(side + name, eye, [eye.line(path, 0.14, colors.LASH, layer=1) for path in strokes[name]])

    def _draw_lids(self, side, eye):
        for name in self.layout.lids:
            rim = arc((0, 0), 1.14, EYE_HEIGHT + 0.16, *LIDS[name], 9)
            edge = np.linspace(rim[-1], rim[0], 7)
            lid = eye.patch(np.concatenate([rim, edge[1:-1]]), colors.EYELID, layer=4, rings=(1,))
            self.lids.append(bound(lid, side + name))
            self._add_shape(side + name, eye, [eye.line(edge, 0.11, colors.LASH, layer=5)])

    def _brow_spot(self, side, lift=0.0):
        x, _ = self._eye_centre(side)
        return self.head.hit([(x, self.layout.brow_height + lift * self.layout.eye_size, 2)], (0, 0, -1))[0]

    def _draw_brow(self, side, eye, color):
        height = (self.layout.brow_height - self.layout.eye[1]) / self.layout.eye_size
        path = eye.place(arc((0.05, height - 0.4), 1.05, 0.5, 35, 145, 7), layer=1)
        self.skeleton.add(side + "Brow", "Head", self._brow_spot(side))
        brow = tube(path, taper(len(path)) * self.layout.brow_thickness, color, sides=5)
        self.features.append(bound(brow, side + "Brow"))

    def _pose_brow(self, pose, side, expression):
        spots = np.array([self.skeleton.rest[side + "Brow"], self._brow_spot(side, expression.brow_lift)])
        resting, lifted = self.head.normals(spots)
        tilt = Rotation.from_rotvec(lifted * np.radians(-expression.brow_tilt * SIDES[side]))
        pose.move(side + "Brow", spots[1] - spots[0])
        pose.rotations[side + "Brow"] = tilt * Rotation.from_rotvec(np.cross(resting, lifted))

    def _draw_tears(self, side, eye):
        parts = []
        for centre, size in (((0.85, -1.2), 0.3), ((1.0, -2.1), 0.22)):
            drop = np.concatenate([arc(centre, size, size, 150, 390, 8), [np.add(centre, (-0.05, 2 * size))]])
            parts.append(eye.patch(drop, colors.TEAR, layer=3, rings=(1,)))
        self._add_shape(side + "Tears", eye, parts, pivot=(0.8, -0.6))

    def _draw_mouths(self, canvas):
        across = -np.cos(np.linspace(0, np.pi, 11))
        bulge = np.sqrt(1 - across**2)
        for name, (corners, upper, lower, width) in OPEN_MOUTHS.items():
            top = np.stack([across * width, corners + upper * bulge], axis=1)
            bottom = np.stack([across * width, corners - lower * bulge], axis=1)
            depth = upper + lower
            tongue = ellipse((0, corners - lower + 0.25 * depth), 0.52 * width, 0.21 * depth, 10)
            parts = [
                canvas.patch(np.concatenate([top, bottom[-2:0:-1]]), colors.MOUTH, layer=1),
                canvas.patch(tongue, colors.TONGUE, layer=2, rings=(1,)),
            ]
            if name != "Round":
                gum = np.linspace(-1, 1, 5) * self.layout.teeth
                row = np.stack([gum * width, corners + upper * np.sqrt(1 - gum**2) - 0.03], axis=1)
                tips = row[::-1] * (0.85, 1) - (0, 0.19 * depth)
                parts.append(canvas.patch(np.concatenate([row, tips]), colors.EYE_WHITE, layer=3, rings=(1,)))
            self._add_shape("Mouth" + name, canvas, parts, shown=name == "Smile")
        for name, (corners, width) in CLOSED_MOUTHS.items():
            path = np.stack([across * width, corners * (1.3 * across**2 - 0.4)], axis=1)
            self._add_shape("Mouth" + name, canvas, [canvas.line(path, 0.1, colors.MOUTH, layer=1)])
