/*
 * Moves a baby into the player's arms in two stages. `Take` starts `Carry`, which first keeps the
 * hand goals on the baby's handles while `Frame` eases the IK weight up, and then attaches the
 * baby and draws hands and baby to their carrying poses. The two share `targetWeight` and
 * `currWeight`: `Carry` sets the one and waits for the other.
 */
#include "game/household/legacy/BabyTaker.h"

#include "engine/animation/InverseKinematics.h"
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/household/baby/Baby.h"
#include "game/player/legacy/InterfaceTakeBaby.h"

namespace qh {
namespace {

constexpr float kSpeed = 5;  ///< Per second.
constexpr float kWeightTolerance = 0.05F;

}  // namespace

REGISTER_COMPONENT(BabyTaker);

void BabyTaker::Describe(Description<BabyTaker>& taker) {
    taker.Field("ikControl", &BabyTaker::ikControl)
        .Field("leftHand", &BabyTaker::leftHand)
        .Field("rightHand", &BabyTaker::rightHand)
        .Field("leftHandHandlePos", &BabyTaker::leftHandHandlePos)
        .Field("rightHandHandlePos", &BabyTaker::rightHandHandlePos)
        .Field("babyPos", &BabyTaker::babyPos)
        .Method("Take", &BabyTaker::Take);
}

void BabyTaker::Frame() {
    currWeight = Lerp(currWeight, targetWeight, kSpeed * Time::Delta());
    // Only positions are weighted here; the rotation weights of the hands are left alone.
    ikControl->leftHand.positionWeight = currWeight;
    ikControl->rightHand.positionWeight = currWeight;
}

void BabyTaker::Take(Ref<AbilityInterface> babyInterface) {
    if (const auto offer = babyInterface.As<InterfaceTakeBaby>()) {
        baby = offer->Get<Baby>();
        StartRoutine(Carry(offer->leftHandler, offer->rightHandler));
    }
}

// The handles are taken by value because the routine outlives the call that starts it.
Routine BabyTaker::Carry(Ref<Transform> leftHandler, Ref<Transform> rightHandler) {
    co_await NextFrame();
    targetWeight = 1;
    // The easing slows down near 1, so the wait ends at 0.95. At 0.02 seconds a frame that takes
    // 29 frames, about 0.6 seconds.
    while (currWeight < targetWeight - kWeightTolerance) {
        // Set anew each frame so that the hands follow handles that move.
        leftHand->SetPosition(leftHandler->Position());
        rightHand->SetPosition(rightHandler->Position());
        co_await NextFrame();
    }
    baby->Object().SetParent(Object());
    Log::Info("Set parent {}", Object().name);
    baby->Lie();
    // Eases by a share of the remaining way each frame, so the baby glides into place and then
    // keeps up with `babyPos`.
    while (true) {
        const float fraction = kSpeed * Time::Delta();
        leftHand->LerpTowards(*leftHandHandlePos, fraction);
        rightHand->LerpTowards(*rightHandHandlePos, fraction);
        baby->GetTransform().LerpTowards(*babyPos, fraction);
        co_await NextFrame();
    }
}

}  // namespace qh
