#pragma once

#include "engine/math/Math.h"

namespace qh {

/// A camera's shape.
struct Lens {
    float fieldOfView = 0;  ///< Degrees from the bottom of the screen to its top.
    float nearPlane = 0;    ///< Metres.
    float farPlane = 0;     ///< Metres.
};

/// A camera at one moment: where it stands and how it maps the world to the screen.
struct View {
    /// From the world to OpenGL's clip space.
    Mat4 Matrix() const;

    /// x and y run 0..1 from the lower left; z is the metres ahead of the eye, negative behind it.
    Vec3 ToViewport(Vec3 point) const;
    /// The unit vector from the eye through a point of the viewport.
    Vec3 DirectionThrough(Vec2 viewportPoint) const;

    Vec3 eye;
    Quat rotation = kNoRotation;
    Lens lens;
    Vec2 screenSize{1};  ///< Pixels.
};

}  // namespace qh
