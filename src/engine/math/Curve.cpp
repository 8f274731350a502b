/*
 * Finds the first key at or after the time and blends from the one before it.
 */
#include "engine/math/Curve.h"

namespace qh {

float Curve::At(float time) const {
    for (size_t next = 1; next < keys.size(); ++next) {
        if (time <= keys[next].x) {
            const Vec2 previous = keys[next - 1];
            return Lerp(previous.y, keys[next].y, FractionBetween(previous.x, keys[next].x, time));
        }
    }
    // Reached past the last key or with a single key; no keys give 0.
    return keys.empty() ? 0 : keys.back().y;
}

}  // namespace qh
