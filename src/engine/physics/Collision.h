#pragma once

#include <span>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace qh {

class Collider;

/// One spot where two solid colliders touch.
struct ContactPoint {
    Vec3 position;
    Vec3 normal;  ///< Points away from the other collider.
};

/// A contact between two solid colliders, at least one of them on a dynamic body, as one of the two sees it.
struct Collision {
    Ref<Collider> collider;                ///< The other one.
    Vec3 relativeVelocity;                 ///< Of the other against this one, before the impact.
    std::span<const ContactPoint> points;  ///< Valid during the step only. Never empty, except when the contact ends.
};

}  // namespace qh
