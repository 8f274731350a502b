#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace qh {

/// Straight lines between keys, level beyond the first and the last.
struct Curve {
    std::vector<Vec2> keys;  ///< x is the time, in ascending order; y is the value.

    float At(float time) const;
};

}  // namespace qh
