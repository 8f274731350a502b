#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"

namespace qh {

/// An upright rectangle; y is up.
struct Box {
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0F; }
    /// The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Box Overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box&) const = default;

    Vec2 min;
    Vec2 max;
};

enum class Alignment : std::uint8_t { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

constexpr auto EnumNames(Alignment /*tag*/) {
    return std::to_array<std::string_view>(
        {"BottomLeft", "Bottom", "BottomRight", "Left", "Centre", "Right", "TopLeft", "Top", "TopRight"});
}

/// 0, 0.5 or 1 along each axis, from the lower left.
inline Vec2 Fractions(Alignment alignment) {
    constexpr int kPerRow = 3;
    const int index = static_cast<int>(alignment);
    return Vec2(index % kPerRow, index / kPerRow) / 2.0F;
}

}  // namespace qh
