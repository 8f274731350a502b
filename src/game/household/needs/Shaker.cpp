/*
 * Turns the calm of `MomStress`, or `level` on a day without it, into a red tint and a camera
 * shake after each frame. The need is looked up again whenever a task starts, and the camera's
 * rest pose is taken in the first frame. Without a camera neither effect runs.
 */
#include "game/household/needs/Shaker.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/ui/Picture.h"
#include "game/core/events/EventManager.h"
#include "game/household/needs/MomStress.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/walking/CameraController.h"

namespace qh {
namespace {

constexpr float kNervousBelow = 0.3F;
constexpr float kMaxShift = 0.05F;  ///< Metres.
constexpr float kMaxTurn = 3;       ///< Degrees.

Vec2 Jitter(float limit) {
    const float x = Random::Range(-limit, limit);
    return {x, Random::Range(-limit, limit)};
}

}  // namespace

REGISTER_COMPONENT(Shaker);

void Shaker::Describe(Description<Shaker>& shaker) {
    shaker.Field("red", &Shaker::red)
        .Field("veins", &Shaker::veins)
        .Field("color", &Shaker::color)
        .Field("level", &Shaker::level)
        .Field("ampMult", &Shaker::ampMult);
}

void Shaker::Created() {
    Listen(Events::kTaskStarted, this, &Shaker::OnTaskStarted);
}

void Shaker::FirstFrame() {
    cam = PlayerController::instance ? PlayerController::instance->cam->Get<CameraController>() : nullptr;
    if (cam) {
        camPos = cam->target->LocalPosition();
        camRot = cam->target->LocalRotation();
    }
}

void Shaker::AfterFrame() {
    if (!cam) {
        return;
    }
    if (stress || level > 0) {
        level = stress ? stress->level : level;
        // Grows from 0 at a level of 0.3 to 1 at no calm: a level of 0.15 gives 0.5, and with
        // `ampMult` at 0.5 an amplitude of 0.25, so at most 0.0125 metres and 0.75 degrees on each
        // axis.
        const float alpha = FractionBetween(kNervousBelow, 0, level);
        Tint(alpha);
        Shake(alpha * ampMult);
    } else if (red->Object().IsSwitchedOn()) {
        // The switched-on `red` doubles as the sign that the view is disturbed, so this runs once
        // as the effect ends.
        red->Object().SetActive(false);
        Settle();
    }
}

void Shaker::OnTaskStarted() {
    stress = FindFirst<MomStress>();
}

void Shaker::Tint(float alpha) {
    color.a = alpha;
    red->Object().SetActive(true);
    red->color = color;
    for (const Ref<Picture>& vein : veins) {
        vein->color = color;
    }
}

void Shaker::Shake(float amplitude) const {
    const Vec2 shift = Jitter(kMaxShift) * amplitude;
    const Vec2 turn = Jitter(kMaxTurn) * amplitude;
    cam->shift = cam->GetTransform().DirectionToWorld({shift, 0});
    // Built on the rest pose and not on the last frame's, or the random turns would add up and the
    // view would drift.
    cam->target->SetLocalRotation(camRot * Euler(turn.x, turn.y, 0));
}

void Shaker::Settle() const {
    cam->shift = Vec3(0);
    cam->target->SetLocalPose(camPos, camRot);
}

}  // namespace qh
