"""What makes a model move: the skin that ties meshes to bones, and clips."""

from dataclasses import dataclass, field


@dataclass(eq=False)
class Skin:
    """The bone nodes, and where each lay, unrotated, in the model when the meshes were made.

    A skinned mesh has the channels "bones" (four names for each vertex) and "weights".
    """

    bones: list
    bind_positions: list


@dataclass(eq=False)
class Track:
    """Evenly spaced values of a node's "translation", "rotation" (quaternions) or "scale" over a clip."""

    node: object
    path: str
    values: object


@dataclass(eq=False)
class Clip:
    """An animation. `events` maps seconds to the text that is sent then."""

    name: str
    seconds: float
    tracks: list
    loop: bool = True
    events: dict = field(default_factory=dict)
