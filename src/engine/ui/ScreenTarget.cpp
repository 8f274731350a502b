/*
 * Gives a target its indicator and works out whether a point is on the screen and where an arrow
 * towards it belongs.
 */
#include "engine/ui/ScreenTarget.h"

#include "engine/data/Description.h"

namespace qh {

void ScreenTarget::Describe(Description<ScreenTarget>& target) {
    target.Field("transform", &ScreenTarget::transform)
        .Field("wantsBox", &ScreenTarget::wantsBox)
        .Field("wantsArrow", &ScreenTarget::wantsArrow)
        .Field("wantsDistanceText", &ScreenTarget::wantsDistanceText)
        .Field("secondsLeft", &ScreenTarget::secondsLeft);
}

void ScreenTarget::CreateIndicator(const SceneObject& indicatorTemplate, SceneObject& parent) {
    if (!indicator) {
        indicator = Copy(indicatorTemplate, parent);
        indicator->GetTransform().SetLocalPose(Vec3(0), kNoRotation);
    }
}

bool IsOnScreen(Vec3 point, Vec2 screenSize) {
    // Points exactly on the border count as off the screen.
    return point.z > 0 && point.x > 0 && point.x < screenSize.x && point.y > 0 && point.y < screenSize.y;
}

EdgeArrow ArrowTowards(Vec3 point, Vec2 centre, Vec2 bounds) {
    // A point behind the camera is projected mirrored.
    const Vec2 offset = (Vec2(point) - centre) * Sign(point.z);
    const float angle = std::atan2(offset.y, offset.x);
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // Each part is the distance to one pair of edges, and the nearer is used. Bounds (100, 50) and
    // direction (0.8, 0.6) give 125 and 83.3, so the arrow sits at (66.7, 50) from the centre. The
    // lower limit avoids dividing by zero.
    const Vec2 reach = bounds / glm::max(glm::abs(direction), Vec2(1e-6F));
    return {.position = centre + direction * std::min(reach.x, reach.y), .degrees = Degrees(angle)};
}

}  // namespace qh
