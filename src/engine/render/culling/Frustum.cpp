/*
 * Takes planes from a clip matrix, narrowed to a window, and tests boxes in the world against
 * them.
 */
#include "engine/render/culling/Frustum.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace qh {

Frustum::Frustum(const Mat4& worldToClip, const Bounds& window) {
    const Mat4 rows = glm::transpose(worldToClip);
    // Each plane is positive inside: the first comes from x >= low.x * w. The last is the far
    // plane, z <= w; there is none for the near side.
    planes = {rows[0] - window.low.x * rows[3], window.high.x * rows[3] - rows[0], rows[1] - window.low.y * rows[3],
              window.high.y * rows[3] - rows[1], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.HalfSize();
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // The second term is how far the box reaches along the plane's normal. A box fails only
        // when wholly outside one plane, so some just off a corner still pass.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace qh
