#pragma once

#include "engine/ui/Box.h"

namespace qh {

class DataNode;

/// The point or the part of its parent that a rectangle holds on to, in fractions from the lower left.
struct Anchor {
    Box area{Vec2(0.5F), Vec2(0.5F)};
};

inline constexpr Anchor kBottomLeftAnchor{{{0, 0}, {0, 0}}};
inline constexpr Anchor kFillAnchor{{{0, 0}, {1, 1}}};

/// Canvas units kept free inside each side of a rectangle.
struct Margins {
    Vec2 Total() const { return {left + right, bottom + top}; }
    Box Inside(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }

    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A name, a point `[x, y]` or an area `[x0, y0, x1, y1]`.
void ReadValue(const DataNode& node, Anchor& anchor);
/// One number, `[horizontal, vertical]` or `[left, bottom, right, top]`.
void ReadValue(const DataNode& node, Margins& margins);

}  // namespace qh
