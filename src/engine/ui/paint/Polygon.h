#pragma once

#include <array>
#include <span>

#include "engine/ui/Box.h"

namespace qh {

/// A flat position, turn and scale.
struct Placement {
    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// First `inner`, then this.
    Placement operator*(const Placement& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }

    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;
};

/// A convex piece of a picture. Masks and fills cut these on the processor, so neither splits a draw call.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon(const Box& box, const Box& uv);

    void Place(const Placement& placement);
    /// Keeps what lies on the side of `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    void Cut(const Box& box);

    std::span<const Corner> Corners() const { return {corners.data(), count}; }
    Box Bounds() const;

private:
    /// Each cut adds at most one corner to the first four: four cuts for a fill and four for a mask.
    static constexpr std::size_t kMostCorners = 12;

    std::array<Corner, kMostCorners> corners;
    std::size_t count = 4;
};

}  // namespace qh
