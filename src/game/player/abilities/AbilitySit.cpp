/*
 * Moves the player onto a seat and off again as a cycle of phases: step up, seated, step back,
 * free. `OnInteractedWith` enters the cycle and turns walking off; `Frame` advances it and turns
 * walking on again at the end. Both steps head for the same access point, fixed when the sit
 * begins.
 */
#include "game/player/abilities/AbilitySit.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/player/interfaces/SitPoint.h"
#include "game/player/walking/FPSCharacterController.h"

namespace qh {
namespace {

constexpr float kStepRate = 5;          ///< Per second.
constexpr float kSettleRate = 2;        ///< Per second.
constexpr float kStepTime = 0.5F;       ///< Seconds.
constexpr float kPushToStandUp = 0.5F;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(AbilitySit);

void AbilitySit::Describe(Description<AbilitySit>& ability) {
    ability.Base<Ability>().Method("Stand", &AbilitySit::Stand);
}

void AbilitySit::Frame() {
    // The checks follow one another without `else`, so a phase that begins here already moves her
    // in the same frame.
    if (phase == Phase::SteppingUp && StepToAccessPoint()) {
        Begin(Phase::Seated);
    }
    if (phase == Phase::Seated) {
        RestOnSeat();
    }
    if (phase == Phase::SteppingBack && StepToAccessPoint()) {
        Begin(Phase::Free);
        // After a push on the joystick the seat hears of it here. A seat left through `Stand` was
        // told at once and is told again now.
        sitPoint->Stand();
        SetWalking(true);
    }
}

void AbilitySit::OnInteractedWith(Ref<AbilityInterface> interface) {
    const Ref<SitPoint> next = interface.As<SitPoint>();
    // The seat that she leaves for another must hear that she stood up, or the toilet would go on filling her need.
    if (IsSeated() && sitPoint && sitPoint != next) {
        sitPoint->Stand();
    }
    sitPoint = next;
    if (!sitPoint) {
        return;
    }
    point1 = sitPoint->NearestAccess(GetTransform().Position());
    point2 = sitPoint->targetPoint;
    Begin(Phase::SteppingUp);
    SetWalking(false);
    Log::Error("Sit");
}

void AbilitySit::Stand() {
    if (phase == Phase::SteppingUp || phase == Phase::Seated) {
        Begin(Phase::SteppingBack);
        sitPoint->Stand();
    }
}

bool AbilitySit::StepToAccessPoint() {
    // Covers a share of the remaining gap: at 60 frames per second 5 / 60, about 8%. Time ends the
    // step, not arrival, so after half a second about 7% of the way is still left.
    GetTransform().LerpTowards(*point1, kStepRate * Time::Delta());
    timer += Time::Delta();
    return timer >= kStepTime;
}

void AbilitySit::RestOnSeat() {
    GetTransform().LerpTowards(*point2, kSettleRate * Time::Delta());
    // The push must be unbroken. Pushing for 0.4 seconds, letting go for a frame and pushing for
    // 0.4 more leaves her seated.
    timer2 = FPSCharacterController::WantsToWalk() ? timer2 + Time::Delta() : 0;
    if (timer2 > kPushToStandUp) {
        Begin(Phase::SteppingBack);
    }
}

void AbilitySit::Begin(Phase next) {
    phase = next;
    timer = 0;
    timer2 = 0;
}

void AbilitySit::SetWalking(bool allowed) const {
    Get<FPSCharacterController>()->disableMovement = !allowed;
}

}  // namespace qh
