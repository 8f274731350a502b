/*
 * Picks a launch direction and speed that take a thrown thing to a point.
 */
#include "game/player/hands/ThrowArc.h"

#include <algorithm>
#include <cmath>

namespace qh {

Vec3 ThrowVelocity(Vec3 offset, float arcSpeed, float straightSpeed) {
    constexpr float kSlope = 0.1F;
    const float distance = glm::length(Flattened(offset));
    const float drop = kSlope * distance - offset.y;
    if (drop <= 0) {
        return Normalized(offset) * straightSpeed;
    }
    // Solves y = kSlope * d - g * (1 + kSlope²) * d² / (2 * v²) for v. At distance 10 and height
    // 0, `drop` is 1 and v is sqrt(50.5 * kGravity). If `arcSpeed` caps v, the arc passes below
    // the point.
    const float speed = std::sqrt(kGravity * (1 + kSlope * kSlope) * distance * distance / (2 * drop));
    return Normalized(Vec3(offset.x, kSlope * distance, offset.z)) * std::min(speed, arcSpeed);
}

}  // namespace qh
