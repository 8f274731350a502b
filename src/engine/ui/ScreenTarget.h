#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace qh {

/// Something in the world that an indicator on the screen follows.
struct ScreenTarget {
    static void Describe(Description<ScreenTarget>& target);

    /// Copies `indicatorTemplate` to the origin of `parent`, unless the target has an indicator already.
    void CreateIndicator(const SceneObject& indicatorTemplate, SceneObject& parent);

    Ref<Transform> transform;
    bool wantsBox = true;    ///< While it is on the screen.
    bool wantsArrow = true;  ///< While it is not.
    bool wantsDistanceText = false;
    std::optional<float> secondsLeft;  ///< Set for a target that is dropped after a time.
    Ref<SceneObject> indicator;
};

/// An arrow at the edge of the screen.
struct EdgeArrow {
    Vec2 position;      ///< Pixels.
    float degrees = 0;  ///< Anticlockwise from pointing right.
};

/// `point` is as `Camera::WorldToScreen` gives it.
bool IsOnScreen(Vec3 point, Vec2 screenSize);
/// Where the line from `centre` towards the point leaves the rectangle of half-size `bounds`.
EdgeArrow ArrowTowards(Vec3 point, Vec2 centre, Vec2 bounds);

}  // namespace qh
