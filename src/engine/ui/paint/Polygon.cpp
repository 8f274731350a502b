/*
 * Builds a textured quad from two boxes, moves it and clips it by half-planes. The corners stay in
 * order around the outline, and a cut interpolates position and uv together, so the picture does
 * not shift on the piece that remains. Only the first `count` corners are valid; a count of zero
 * means that nothing is left.
 */
#include "engine/ui/paint/Polygon.h"

#include <algorithm>
#include <limits>

namespace qh {

Polygon::Polygon(const Box& box, const Box& uv) {
    const std::array<Vec2, 4> fractions{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::ranges::transform(fractions, corners.begin(), [&](Vec2 at) {
        // Mixing keeps shared edges exactly equal, so that no seam shows between slices.
        return Corner{glm::mix(box.min, box.max, at), glm::mix(uv.min, uv.max, at)};
    });
}

void Polygon::Place(const Placement& placement) {
    for (Corner& corner : std::span(corners.data(), count)) {
        corner.position = placement.Apply(corner.position);
    }
}

// Walks the edges of a copy, because the corners are rewritten in place. A corner exactly on the
// line counts as outside.
void Polygon::Cut(Vec2 point, Vec2 normal) {
    const Polygon whole = *this;
    count = 0;
    const auto keep = [this](const Corner& corner) {
        if (count < kMostCorners) {
            corners[count++] = corner;
        }
    };
    for (std::size_t index = 0; index < whole.count; ++index) {
        const Corner& from = whole.corners[index];
        const Corner& to = whole.corners[(index + 1) % whole.count];
        const float fromSide = glm::dot(from.position - point, normal);
        const float toSide = glm::dot(to.position - point, normal);
        if (fromSide > 0) {
            keep(from);
        }
        if ((fromSide > 0) != (toSide > 0)) {
            // With sides of 3 and -1 the crossing lies 3/4 of the way to `to`. The two sides
            // differ here, so the divisor is not zero.
            const float crossing = fromSide / (fromSide - toSide);
            keep({Lerp(from.position, to.position, crossing), Lerp(from.uv, to.uv, crossing)});
        }
    }
}

void Polygon::Cut(const Box& box) {
    const Box bounds = Bounds();
    if (box.Contains(bounds.min) && box.Contains(bounds.max)) {
        return;
    }
    Cut(box.min, {1, 0});
    Cut(box.min, {0, 1});
    Cut(box.max, {-1, 0});
    Cut(box.max, {0, -1});
}

// Without corners the result is inverted, with its minimum above its maximum.
Box Polygon::Bounds() const {
    Box bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Corner& corner : Corners()) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

}  // namespace qh
