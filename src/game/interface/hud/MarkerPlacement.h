#pragma once

#include "engine/math/Math.h"

namespace qh {

/// How a marker's target lies to the camera.
struct Sighting {
    Vec2 viewport{0};  ///< Where it is projected, 0..1 on the screen.
    float facing = 1;  ///< The cosine of its angle from the view.
    bool onTheLeft = false;
};

/// Where a marker stands, from the lower left of its canvas. Unturned, it points left.
struct MarkerPose {
    Vec2 position{0};
    Quat rotation = kNoRotation;
};

/// Over the target, turned by `restAngle` degrees. When the target is out of view: at the edge and pointing to it with
/// `stickToEdge`, otherwise off the canvas.
MarkerPose PlaceMarker(const Sighting& target, Vec2 canvasSize, float restAngle, bool stickToEdge);

}  // namespace qh
