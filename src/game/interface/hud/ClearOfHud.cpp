/*
 * Puts a world canvas back to its rest place in each frame, measures the pixels it covers there,
 * asks `HudCover::WayOut` for a push and moves the canvas across the view by that much. Without a
 * camera, a canvas or a full view of its corners it stays at rest.
 */
#include "game/interface/hud/ClearOfHud.h"

#include <array>

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/interface/hud/HudCover.h"

namespace qh {
namespace {

Vec3 CornerInWorld(const Camera& eye, const Canvas& canvas, Vec2 corner) {
    const Transform& transform = canvas.GetTransform();
    // Such a canvas takes its turn from the eye, so its own rotation must stay out of the sum.
    if (canvas.facesCamera) {
        return transform.Position() + eye.GetTransform().Rotation() * (Vec3(corner, 0) * transform.WorldScale());
    }
    return transform.PointToWorld(Vec3(corner, 0));
}

/// The smallest upright box on the screen that holds the canvas, or none while any of it is behind the eye.
std::optional<Box> OnScreen(const Camera& eye, Canvas& canvas) {
    const Box local = canvas.LocalBox();
    const std::array corners{local.min, Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)};
    // Starts inside out, so that the first corner sets both ends.
    Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : corners) {
        const Vec3 pixel = eye.WorldToScreen(CornerInWorld(eye, canvas, corner));
        if (pixel.z <= 0) {
            return std::nullopt;
        }
        box = {glm::min(box.min, Vec2(pixel)), glm::max(box.max, Vec2(pixel))};
    }
    return box;
}

}  // namespace

REGISTER_COMPONENT(ClearOfHud);

void ClearOfHud::FirstFrame() {
    rest = GetTransform().LocalPosition();
}

void ClearOfHud::AfterFrame() {
    // Comes before measuring: from last frame's pushed place the canvas would look clear, and
    // would jump back and forth.
    GetTransform().SetLocalPosition(rest);
    const Ref<Camera> eye = Camera::Main();
    const Ref<Canvas> canvas = Get<Canvas>();
    const std::optional<Box> box = eye && canvas ? OnScreen(*eye, *canvas) : std::nullopt;
    if (!box) {
        return;
    }
    const Vec2 way = HudCover::WayOut(*box, Platform::Current().GetScreen().Size());
    if (way == Vec2()) {
        return;
    }
    // The same depth in the view, seen that many pixels aside.
    const Vec3 anchor = GetTransform().Position();
    const Vec3 pixel = eye->WorldToScreen(anchor);
    const Ray ray = eye->RayThroughScreen(Vec2(pixel) + way);
    const Vec3 forward = eye->GetTransform().Forward();
    // The ray leans away from the view, so it has to run farther for the same depth: with 10 units
    // of depth and 0.8 of the direction along the view, it runs 12.5.
    const float depth = glm::dot(anchor - ray.origin, forward) / glm::dot(ray.direction, forward);
    GetTransform().SetPosition(ray.origin + ray.direction * depth);
}

}  // namespace qh
