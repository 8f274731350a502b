/*
 * Holds the player at a fixed place for a while, then lets her go. DockPlayer() freezes her
 * walking and sets `player`, without which Frame() does nothing. Once she has arrived, Frame()
 * calls ReachOut() and schedules AllowMovement() after the seconds it returns. AllowMovement()
 * also serves the early leave, so both ways out reset the same state.
 */
#include "game/household/objects/Dock.h"

#include "engine/data/Description.h"
#include "engine/render/DrawnInFront.h"
#include "engine/scene/Time.h"
#include "game/player/hands/Hand.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/walking/FPSCharacterController.h"

namespace qh {
namespace {

constexpr float kApproachRate = 5;    ///< Per second.
constexpr float kNearEnough = 0.1F;   ///< Metres.
constexpr float kStraightEnough = 1;  ///< Degrees.
constexpr float kLeavingPush = 0.2F;  ///< Seconds of joystick that free her.

void SetReachedOut(PlayerController& hands, bool reachedOut) {
    hands.handReachedOut = reachedOut;
    // Drawn in front of the world, her hand would hide the stream instead of being in it.
    if (const auto inFront = hands.Object().GetInChildren<DrawnInFront>()) {
        inFront->SetEnabled(!reachedOut);
    }
}

}  // namespace

void Dock::Describe(Description<Dock>& dock) {
    dock.Field("targetPos", &Dock::targetPos)
        .Field("camRot", &Dock::camRot)
        .Method("AllowMovement", &Dock::AllowMovement);
}

void Dock::Frame() {
    if (!player) {
        return;
    }
    // Comes first and returns, since letting her go clears `player`, which the steps below
    // dereference.
    if (WalksAway()) {
        AllowMovement();
        return;
    }
    DrawIn();
    // `playing` stays set for the whole hold, so the clips and the release are started once per
    // dock.
    if (!playing && HasArrived()) {
        playing = true;
        SetReachedOut(*PlayerController::instance, true);
        CallLater("AllowMovement", ReachOut(*PlayerController::instance));
    }
}

void Dock::AllowMovement() {
    // After an early leave, the pending call would cut her next dock short.
    CancelCall("AllowMovement");
    player = nullptr;
    playing = false;
    timer = 0;
    if (const Ref<PlayerController> hands = PlayerController::instance) {
        SetReachedOut(*hands, false);
        hands->leftHand->Stop();
        hands->rightHand->Stop();
        hands->Get<FPSCharacterController>()->SetFrozen(false);
    }
}

void Dock::DockPlayer() {
    player = PlayerController::instance->Get<FPSCharacterController>();
    player->SetFrozen(true);
}

bool Dock::WalksAway() {
    // Letting go of the joystick restarts the count: two pushes of 0.15 s with a pause between
    // them do not free her.
    timer = FPSCharacterController::WantsToWalk() ? timer + Time::Delta() : 0;
    return timer > kLeavingPush;
}

void Dock::DrawIn() const {
    // A share of what is left, not a fixed step: with frames of 0.02 s it is 5 * 0.02 = 0.1. She
    // slows down as she gets near, hence the tolerances in HasArrived().
    const float fraction = kApproachRate * Time::Delta();
    player->GetTransform().LerpTowards(*targetPos, fraction);
    player->pivot->SetLocalRotation(Lerp(player->pivot->LocalRotation(), Euler(camRot, 0, 0), fraction));
}

bool Dock::HasArrived() const {
    const Transform& body = player->GetTransform();
    return glm::distance(body.Position(), targetPos->Position()) < kNearEnough &&
           Angle(body.Rotation(), targetPos->Rotation()) < kStraightEnough;
}

}  // namespace qh
