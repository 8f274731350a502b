"""The floor plan: six rooms in a star round the living room. North is +z, east is +x."""

from dataclasses import dataclass, field

import numpy as np

CEILING = 3.9
WALL = 0.3  # between two rooms; each builds its half of a doorway
DOOR_WIDTH = 1.8
DOOR_HEIGHT = 3.0
EYES = 2.2

SEAT = 0.65
TABLE = 1.05
COUNTER = 1.3

# The turn that puts a piece's back to each wall.
FACING = {"north": 180, "east": 270, "south": 0, "west": 90}


@dataclass
class Plan:
    """The inside of a room. Each doorway is a wall's name and the x or z of its middle."""

    name: str
    x: tuple
    z: tuple
    doorways: list = field(default_factory=list)

    @property
    def low(self):
        return np.array([self.x[0], 0, self.z[0]])

    @property
    def high(self):
        return np.array([self.x[1], CEILING, self.z[1]])

    def span(self, wall):
        """Where a wall starts and ends."""
        return self.x if wall in ("north", "south") else self.z

    def on_wall(self, wall, along, height=0, out=0):
        """The point at x or z `along` a wall, and `out` from it into the room."""
        return np.array({
            "north": (along, height, self.z[1] - out),
            "south": (along, height, self.z[0] + out),
            "east": (self.x[1] - out, height, along),
            "west": (self.x[0] + out, height, along),
        }[wall], float)


BATHROOM = Plan("Bathroom", (6.3, 11.3), (-7.3, -2.3), [("west", -3.6)])
PLAYROOM = Plan("Playroom", (-12.3, -6.3), (-7.8, -1.8), [("east", -3.6)])
LOUNGE = Plan("Lounge", (-6, -0.3), (-11.8, -5.3), [("north", -4.3)])
HALL = Plan("Hall", (0, 6), (-12.8, -5.3), [("north", 4.3)])
DINING_ROOM = Plan("DiningRoom", (6.3, 12.8), (-2, 4.5), [("west", -0.7)])
BEDROOM = Plan("Bedroom", (-8.3, -6.3), (-1.5, 1.5), [("east", 0)])
SIDE_ROOMS = [BATHROOM, PLAYROOM, LOUNGE, HALL, DINING_ROOM, BEDROOM]

_OPPOSITE = {"north": "south", "south": "north", "east": "west", "west": "east"}
LIVING_ROOM = Plan("LivingRoom", (-6, 6), (-5, 5),
                   [(_OPPOSITE[wall], along) for room in SIDE_ROOMS for wall, along in room.doorways])
ROOMS = [LIVING_ROOM] + SIDE_ROOMS
