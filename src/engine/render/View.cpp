#include "engine/render/View.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

namespace qh {
namespace {

constexpr float kLeastDepth = 1e-6F;  ///< Metres; keeps a point level with the eye from dividing by zero.

/// A minimised window has no size.
float AspectOf(const View& view) {
    return std::max(view.screenSize.x, 1.0F) / std::max(view.screenSize.y, 1.0F);
}

/// Half the width and height of what is seen one metre ahead.
Vec2 HalfWindow(const View& view) {
    return Vec2(AspectOf(view), 1) * std::tan(Radians(view.lens.fieldOfView) / 2);
}

}  // namespace

Mat4 View::Matrix() const {
    const Quat back = glm::conjugate(rotation);
    return glm::perspectiveLH_NO(Radians(lens.fieldOfView), AspectOf(*this), lens.nearPlane, lens.farPlane) *
           Compose(back * -eye, back, Vec3(1));
}

Vec3 View::ToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - eye);
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    return {Vec2(local) / (HalfWindow(*this) * depth) * 0.5F + 0.5F, local.z};
}

Vec3 View::DirectionThrough(Vec2 viewportPoint) const {
    return rotation * glm::normalize(Vec3((viewportPoint * 2.0F - 1.0F) * HalfWindow(*this), 1));
}

}  // namespace qh
