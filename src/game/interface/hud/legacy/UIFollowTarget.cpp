/*
 * Moves an arrow over the canvas towards a target, with positions counted from the canvas's
 * middle. Near the view it uses the target's projection; farther out it blends into the bearing
 * from the player, and `Point` then turns the arrow at the upper and lower limits. The canvas is
 * measured once, in `Created`.
 */
#include "game/interface/hud/legacy/UIFollowTarget.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"

namespace qh {
namespace {

constexpr float kEdgeMargin = 50;  ///< Canvas units.

}  // namespace

REGISTER_COMPONENT(UIFollowTarget);

void UIFollowTarget::Describe(Description<UIFollowTarget>& arrow) {
    arrow.Field("player", &UIFollowTarget::player).Field("target", &UIFollowTarget::target);
}

void UIFollowTarget::Created() {
    rt = Get<Rect>();
    const Ref<Canvas> canvas = Object().GetInParents<Canvas>();
    screeWidth = canvas->Size().x;
    screenHeight = canvas->Size().y;
    Log::Info("{} {}", screeWidth, screenHeight);
}

void UIFollowTarget::Frame() {
    if (!target || !player) {
        return;
    }
    mainCamera = mainCamera ? mainCamera : Camera::Main();
    const Vec2 canvasSize(screeWidth, screenHeight);
    // A viewport point of (0.75, 0.5) on a canvas of 1600 by 1200 becomes (400, 0).
    Vec2 position = (Vec2(mainCamera->WorldToViewport(target->Position())) - 0.5F) * canvasSize;

    // Far outside the screen the projection says little, so the bearing takes over.
    const float diagonal = glm::length(canvasSize);
    if (const float distance = glm::length(position); distance > diagonal / 2) {
        // On 1600 by 1200 the diagonal is 2000: up to 1000 the projection counts alone, at 1500
        // both count half, and at 2000 the bearing alone.
        const float farOut = FractionBetween(diagonal / 2, diagonal, distance);
        position = Lerp(ClampLength(position, diagonal / 2), EdgePoint(canvasSize), farOut);
    }
    const Vec2 limit = canvasSize / 2.0F - kEdgeMargin;
    Point(glm::clamp(position, -limit, limit), limit);
}

Vec2 UIFollowTarget::EdgePoint(Vec2 canvasSize) const {
    const Vec3 direction = Normalized(Flattened(target->Position() - player->Position()));
    // Turned back by the camera's yaw, so that z is what lies ahead of it.
    const Vec3 ahead = AngleAxis(-EulerAngles(mainCamera->GetTransform().Rotation()).y, kUp) * direction;
    const Vec2 bearing(ahead.x, ahead.z);
    const Vec2 shares = glm::abs(bearing) / (canvasSize / 2.0F);
    const float outwards = std::max(shares.x, shares.y);
    // On 1600 by 1200, a bearing of (0.6, 0.8) reaches the top edge first, at (450, 600). A zero
    // bearing is returned as it is, since it would divide by zero.
    return outwards > 0 ? bearing / outwards : bearing;
}

void UIFollowTarget::Point(Vec2 position, Vec2 limit) const {
    const bool upOrDown = std::abs(position.y) >= limit.y;
    const bool mirrored = !upOrDown && position.x < limit.x / 2;
    GetTransform().SetLocalScale({mirrored ? -1 : 1, 1, 1});
    GetTransform().SetLocalRotation(Euler(0, 0, upOrDown ? Sign(position.y) * 90 : 0));
    rt->SetPosition(position);
}

}  // namespace qh
