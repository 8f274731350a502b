/*
 * Keeps a marker over a scene object by projecting the object's position onto the canvas. `Frame`
 * flips through the icon's sprites, and `AfterFrame` places the marker, or starts hiding it once
 * the target is gone. Placing works in pixels up to the pin's tip, hands shares of the screen to
 * `PlaceMarker`, and moves the resulting canvas position clear of the HUD. Hiding ends with
 * `Hided`, which switches the object off.
 */
#include "game/interface/hud/WorldToCanvas.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/physics/Casts.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/interface/hud/HudCover.h"
#include "game/interface/hud/MarkerPlacement.h"

namespace qh {
namespace {

constexpr float kIconFrame = 0.25F;  ///< Seconds.
constexpr float kNear = 3;           ///< Metres.
constexpr float kFar = 8;            ///< Metres.
constexpr float kScaleWhenFar = 0.7F;
constexpr float kTipGap = 6;  ///< Canvas units between the pin's tip and the top of what it marks.

}  // namespace

REGISTER_COMPONENT(WorldToCanvas);

void WorldToCanvas::Describe(Description<WorldToCanvas>& marker) {
    marker.Field("target", &WorldToCanvas::target)
        .Field("shift", &WorldToCanvas::shift)
        .Field("image", &WorldToCanvas::image)
        .Field("sprites", &WorldToCanvas::sprites)
        .Field("cam", &WorldToCanvas::cam)
        .Field("rt", &WorldToCanvas::rt)
        .Field("stickToEdge", &WorldToCanvas::stickToEdge)
        .Field("addRotation", &WorldToCanvas::addRotation)
        .Field("player", &WorldToCanvas::player)
        .Field("lblInfo", &WorldToCanvas::lblInfo)
        .Field("pin", &WorldToCanvas::pin)
        .Method("Hide", &WorldToCanvas::Hide)
        .Method("Hided", &WorldToCanvas::Hided);
}

void WorldToCanvas::FirstFrame() {
    cam = cam ? cam : Camera::Main();
    rt = rt ? rt : Get<Rect>();
    // Positions then count from the canvas's lower left corner, as the projected pixels do.
    rt->SetAnchor(kBottomLeftAnchor);
}

void WorldToCanvas::Frame() {
    image->Object().SetActive(!sprites.empty());
    // An empty list must not reach the remainder below, which would divide by zero.
    if (sprites.empty()) {
        return;
    }
    timer += Time::Delta();
    if (timer > kIconFrame) {
        spriteInd = (spriteInd + 1) % sprites.size();
        image->sprite = sprites[spriteInd];
        timer = 0;
    }
}

void WorldToCanvas::AfterFrame() {
    if (target) {
        Place();
    } else if (!hiding) {
        // `hiding` keeps the trigger from being set again in each frame while the animation runs.
        Hide();
    }
}

void WorldToCanvas::SetSprites(const MarkerSprites& frames) {
    // Equal frames leave the timer alone, so a caller may pass them in every frame without
    // freezing the icon on its first sprite.
    if (frames == sprites) {
        return;
    }
    sprites = frames;
    image->Object().SetActive(!sprites.empty());
    if (!sprites.empty()) {
        image->sprite = sprites.front();
    }
    timer = 0;
}

void WorldToCanvas::Hide() {
    target = nullptr;
    Get<Animator>()->SetTrigger("Hide");
    hiding = true;
}

void WorldToCanvas::Hided() {
    hiding = false;
    Object().SetActive(false);
    stickToEdge = true;
}

void WorldToCanvas::Place() {
    if (player) {
        const float distance = glm::distance(player->Position(), target->Position());
        // The scale is 1 at 3 m, 0.85 at 5.5 m and 0.7 at 8 m.
        GetTransform().SetLocalScale(Vec3(Lerp(1, kScaleWhenFar, FractionBetween(kNear, kFar, distance))));
    }

    const Vec3 point = target->Position() + shift;
    const Transform& eye = cam->GetTransform();
    const Vec3 direction = eye.DirectionToLocal(Normalized(point - eye.Position()));
    // Measured in every frame, since a window can change its shape.
    const Vec2 canvasScale = rt->GetTransform().Parent()->WorldScale();
    const Vec2 screen = Platform::Current().GetScreen().Size();
    const Vec2 size = screen / canvasScale;
    // A target behind the camera has no top to stand on in the picture, so the plain projection is
    // used there.
    const Vec2 tip =
        direction.z > 0 ? TopOfWhatItMarks(point, kTipGap * canvasScale.y) : Vec2(cam->WorldToScreen(point));
    const Sighting sighting{tip / screen, direction.z, direction.x < 0};

    const MarkerPose pose = PlaceMarker(sighting, size, addRotation, stickToEdge);
    rt->SetPosition(ClearOfHud(pose.position, canvasScale));
    rt->GetTransform().SetLocalRotation(pose.rotation);
    if (lblInfo) {
        lblInfo->text = fmt::format("{:.2f} {:.2f}\n{:.0f} {:.0f}\n{:.2f}", sighting.viewport.x, sighting.viewport.y,
                                    pose.position.x, pose.position.y, sighting.facing);
    }
}

Vec2 WorldToCanvas::TopOfWhatItMarks(Vec3 anchor, float gap) {
    const Vec2 pixel = cam->WorldToScreen(anchor);
    if (const std::optional<Box> box = targetOnScreen.Measure(*cam, target->Object())) {
        // Sideways the tip moves only as far as the box requires: an anchor at 500 beside a box
        // from 520 to 600 gives 520.
        return {std::clamp(pixel.x, box->min.x, box->max.x), box->max.y + gap};
    }
    // A bare point, such as the middle of a group of things: what lies below it is what it marks.
    CastFilter filter;
    filter.hitsTriggers = false;
    filter.forDrawing = true;
    // Without this the ray could stop at a player who stands under the point.
    filter.ignoredTree = player ? Ref<SceneObject>(&player->Object()) : nullptr;
    // The ray starts `shift` away from the target's origin and is just long enough to come down to
    // its height, so without an upward shift there is nothing to search.
    if (const auto below = shift.y > 0 ? CastRay(anchor, -kUp, shift.y, filter) : std::nullopt) {
        return Vec2(cam->WorldToScreen(below->point)) + Vec2(0, gap);
    }
    return pixel;
}

Vec2 WorldToCanvas::ClearOfHud(Vec2 position, Vec2 canvasScale) const {
    if (!pin) {
        return position;
    }
    // The pin's box as it was last laid out, carried along to the new position.
    const Box drawn = pin->WorldBox();
    const Vec2 from = rt->WorldBox().min;
    const Vec2 to = position * canvasScale;
    // Keeps the pin's offset from the marker's own corner: a pin at 110 with the marker at 100
    // lands at 310 when the marker goes to 300.
    const Box box{drawn.min - from + to, drawn.max - from + to};
    return position + HudCover::WayOut(box, Platform::Current().GetScreen().Size()) / canvasScale;
}

}  // namespace qh
