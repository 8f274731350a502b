/*
 * Keeps a box as its lowest and highest corner. A fresh box is inverted, so it can be grown from
 * nothing by including others, and the tests for overlap and containment compare corners axis by
 * axis.
 */
#pragma once

#include <limits>

#include "engine/math/Math.h"

namespace qh {

/// A box along the axes. It starts out empty.
struct Bounds {
    static Bounds Around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

    // One inverted axis is enough. A flat box or a single point, with low equal to high, is not
    // empty.
    bool IsEmpty() const { return glm::any(glm::greaterThan(low, high)); }
    Vec3 Center() const { return (low + high) * 0.5F; }
    Vec3 Size() const { return high - low; }
    Vec3 HalfSize() const { return Size() * 0.5F; }
    Bounds Grown(float margin) const { return {low - margin, high + margin}; }

    void Include(const Bounds& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }

    bool Overlaps(const Bounds& other) const {
        // Boxes that merely touch count as overlapping, so Contains accepts points on the surface.
        return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
    }

    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    // A point inside is its own nearest point and gives 0.
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, low, high)); }

    /// The smallest box that holds this one after the move.
    Bounds Moved(const Mat4& matrix) const {
        const Vec3 half = HalfSize();
        // Absolute values keep the extent positive under any turn: half sizes 1, 2, 3 turned 90
        // degrees about y become 3, 2, 1.
        const Vec4 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return Around(matrix * Vec4(Center(), 1), reach);
    }

    // The extremes lose to any real corner, so the first Include simply takes over the other box.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
};

}  // namespace qh
