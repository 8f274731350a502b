#pragma once

#include "game/player/hands/PlayerController.h"
#include "game/player/walking/FPSCharacterController.h"
#include "support/TestRun.h"

namespace qh {

inline const Transform& HerEyes() {
    return *PlayerController::instance->Get<FPSCharacterController>()->pivot;
}

/// Swipes until she looks that way; a positive pitch is down.
inline void SwipeToAngles(TestRun& run, float yaw, float pitch) {
    for (int swipe = 0; swipe < 12; ++swipe) {
        const Vec3 view = EulerAngles(HerEyes().Rotation());
        const Vec2 left(std::remainder(yaw - view.y, 360), std::remainder(view.x - pitch, 360));
        if (glm::length(left) < 0.5F) {
            return;
        }
        const Vec2 from(760, 380);
        const Vec2 to = from + glm::clamp(left * 4.0F, -250.0F, 250.0F);
        // The first movement of a swipe turns nothing, so it can be long enough not to count as a tap.
        TestRun::Press(from + Vec2(280, 0));
        run.Step();
        TestRun::Move(from);
        run.Step();
        TestRun::Move(to);
        run.Step();
        TestRun::Release(to);
        run.StepSeconds(0.4F);
    }
}

inline void SwipeToPoint(TestRun& run, Vec3 point) {
    const Vec3 angles = EulerAngles(RotationFacing(point - HerEyes().Position()));
    SwipeToAngles(run, angles.y, angles.x);
}

}  // namespace qh
