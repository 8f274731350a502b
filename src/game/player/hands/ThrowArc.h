#pragma once

#include "engine/math/Math.h"

namespace qh {

/// The launch velocity of a flat arc that passes through the point at `offset`, at no more than `arcSpeed`. A point too
/// high for that arc is aimed at straight, with `straightSpeed`.
Vec3 ThrowVelocity(Vec3 offset, float arcSpeed, float straightSpeed);

}  // namespace qh
