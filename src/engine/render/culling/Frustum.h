#pragma once

#include <array>

#include "engine/math/Bounds.h"

namespace qh {

/// What a camera sees through one rectangle of its screen.
class Frustum {
public:
    /// The whole screen, in the -1..1 of clip space. A window's depth does not matter.
    static constexpr Bounds kWholeScreen{Vec3(-1), Vec3(1)};

    /// Touches every box.
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip, const Bounds& window = kWholeScreen);

    /// May say yes to a box just outside a corner, but never no to one inside.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 5> planes;  ///< The sides and the far end; inside is positive.
};

}  // namespace qh
