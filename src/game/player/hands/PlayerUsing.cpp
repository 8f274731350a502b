/*
 * Turns button presses into a put, a throw or the applying of the held item, and stretches out a
 * free hand on request. Put and throw both raise the release flag and wait until the taking
 * routine has emptied the current item; a throw then gives the loose bodies their velocity and
 * calms her. A reach borrows the rule of one hand goal for a moment and gives it back if she still
 * holds the same item.
 */
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Casts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "game/core/events/EventManager.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/core/settings/Haptic.h"
#include "game/household/needs/MomStress.h"
#include "game/player/abilities/Abilities.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/hands/ThrowArc.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

namespace qh {
namespace {

constexpr float kUnchargedTime = 0.3F;  ///< Seconds.
constexpr float kSlowestThrow = 1;      ///< Metres per second.
constexpr float kThrowingHandSpeed = 20;
constexpr float kBlindThrowLift = 0.5F;
constexpr float kCalmPerThrow = 0.15F;
constexpr float kFullCharge = 0.99F;
constexpr float kReachoutLength = 5;       ///< Divided by the hands' speed, the seconds that it takes.
constexpr float kReachedDistance = 0.15F;  ///< Metres.

}  // namespace

void PlayerController::PutItem(bool put) {
    if (currentItem && !IsBusy()) {
        StartRoutine(put ? Put() : Throw(maxSpeedTime));
    }
}

Routine PlayerController::Put() {
    putting = true;
    co_await NextFrame();
    release = true;
    co_await Until([this] { return !currentItem; });
    putting = false;
}

Routine PlayerController::Throw(float holdTime) {
    putting = true;
    co_await NextFrame();
    // PutItem passes maxSpeedTime, which makes the charge 1 and the speed 25 metres per second by
    // default. A hold of 1.15 seconds would give 0.85 / 1.7 = 0.5, and so 13.
    const float charge = (holdTime - kUnchargedTime) / (maxSpeedTime - kUnchargedTime);
    const float throwSpeed = Lerp(kSlowestThrow, maxThrowSpeed, charge);
    // The hands move at this speed until the throw is over; the old value comes back below even if
    // the item is gone.
    const float handSpeed = std::exchange(speed, kThrowingHandSpeed);
    const Vec3 blindVelocity = Normalized(GetTransform().Forward() + kUp * kBlindThrowLift) * throwSpeed;
    const Transform& view = cam->GetTransform();
    // Aimed before the release, so looking elsewhere during the waits does not change the target.
    const std::optional<CastHit> aim = CastRay(view.Position(), view.Forward(), kEndless, {.ignoredTree = Object()});

    release = true;
    // The member is empty by the time the velocity is set, so the throw keeps its own reference.
    const Ref<Item> thrownItem = currentItem;
    co_await Until([this] { return !currentItem; });
    co_await NextPhysicsStep();

    if (thrownItem) {
        const Vec3 start = thrownItem->GetTransform().Position();
        const Vec3 velocity = aim ? ThrowVelocity(aim->point - start, throwSpeed, maxThrowSpeed) : blindVelocity;
        for (const Ref<Body>& body : thrownItem->Object().GetAllInChildren<Body>()) {
            // LetGo has by now made the item's body dynamic and halted it, so the halt cannot undo
            // this velocity.
            body->SetVelocity(velocity);
        }
        sound->PlayOnTop(sound->clip);
        Calm(charge);
    }
    speed = handSpeed;
    putting = false;
}

void PlayerController::Calm(float charge) const {
    if (stress) {
        // A full charge adds 0.3 and the bonus, while a charge of 0.5 adds 0.225 alone; the level
        // stops at 1.
        const float bonus = charge > kFullCharge ? stress->speed : 0;
        stress->level = std::min(stress->level + kCalmPerThrow * (charge + 1) + bonus, 1.0F);
    }
}

void PlayerController::ApplyOrAct() {
    Ref<AbilityInterfaceApplyItem> applyInterface;
    for (const Ref<AbilityInterface>& interface : applyAbility->interfaces) {
        const auto candidate = interface.As<AbilityInterfaceApplyItem>();
        if (!applyInterface && candidate && candidate->IsAppropriateItem(currentItem)) {
            // The first interface that suits the item decides. If it is disabled, no later one is
            // tried and the press becomes an act.
            applyInterface = candidate;
        }
    }
    if (!currentItem || !applyInterface || !applyInterface->IsEnabled()) {
        InputManager::Instance().SetButton(Buttons::kAct, true);
        return;
    }
    // Sent before applying, while she still holds the item.
    EventManager::Instance().TriggerEvent(Events::kItemApplied, {currentItem, applyInterface});
    applyInterface->Apply(currentItem);
    Haptic::Instance().Play(HapticPattern::LightImpact);
}

void PlayerController::Reachout(Ref<Transform> target, const Callback<bool>& result) {
    // One reach at a time: a request made during another is ignored, and its result is not called.
    if (!reachRoutine) {
        reachRoutine = StartRoutine(Reach(target, result));
    }
}

Routine PlayerController::Reach(Ref<Transform> target, Callback<bool> result) {
    co_await NextFrame();
    const auto isFree = [](const HandGoal& hand) { return !hand.rule || !hand.rule->setPos; };
    // The left hand helps only while she holds something and its position is not ruled by the
    // item. Otherwise the right one is used, if it is free.
    const bool withLeft = currentItem && isFree(left);
    HandGoal& hand = withLeft ? left : right;
    if (!target || !isFree(hand)) {
        result(false);
        co_return;
    }
    const Ref<Item> item = currentItem;
    const std::optional<PoseRule> before = hand.rule;
    // Keeps the rest of the hand's rule, such as its rotation, and overrides only the position.
    hand.rule = before.value_or(PoseRule{});
    hand.rule->setPos = true;
    hand.rule->posHandler = target;
    co_await Seconds(kReachoutLength / speed);
    co_await EndOfFrame();

    const float distance = withLeft ? glm::distance(leftIK->Position(), leftHandBone->Position())
                                    : glm::distance(rightIK->Position(), rightHandBone->Position());
    Log::Info("Here {}", distance);
    // A take or a release in the meantime has brought rules of its own.
    if (currentItem == item) {
        hand.rule = before;
    }
    // Compares the goal with the bone: an arm too short for the target stays behind its goal. A
    // gap of 0.1 metres counts as reached, 0.2 does not.
    result(distance < kReachedDistance);
}

}  // namespace qh
