/*
 * Runs the per-frame side of the hands. The frame step handles hygiene, put and drop presses, hand
 * motion and applying; the step after it works out the poses that the next frame's motion eases
 * towards. The current item is the state they share: hygiene, pose and clearance all work from it.
 * Trigger callbacks tell hygiene which water she is in, and the start of a task supplies the
 * needs.
 */
#include "game/player/hands/PlayerController.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "game/core/events/EventManager.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/core/input/SwipeLook.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/objects/Water.h"
#include "game/household/tasks/TaskManager.h"
#include "game/player/abilities/Abilities.h"
#include "game/player/hands/Hand.h"
#include "game/player/interfaces/Switcher.h"
#include "game/player/walking/SpeedPenalty.h"

namespace qh {
namespace {

constexpr float kDirtFromAccident = 0.5F;

}  // namespace

REGISTER_COMPONENT(PlayerController);

void PlayerController::Describe(Description<PlayerController>& player) {
    player.Field("cam", &PlayerController::cam)
        .Field("ikControler", &PlayerController::ikControler)
        .Field("leftIK", &PlayerController::leftIK)
        .Field("rightIK", &PlayerController::rightIK)
        .Field("root", &PlayerController::root)
        .Field("leftHandBone", &PlayerController::leftHandBone)
        .Field("rightHandBone", &PlayerController::rightHandBone)
        .Field("anim", &PlayerController::anim)
        .Field("reachoutTarget", &PlayerController::reachoutTarget)
        .Field("swipeLook", &PlayerController::swipeLook)
        .Field("rend", &PlayerController::rend)
        .Field("sound", &PlayerController::sound)
        .Field("rightHand", &PlayerController::rightHand)
        .Field("leftHand", &PlayerController::leftHand)
        .Field("collectAbility", &PlayerController::collectAbility)
        .Field("applyAbility", &PlayerController::applyAbility)
        .Field("wait", &PlayerController::wait)
        .Field("log", &PlayerController::log)
        .Field("speed", &PlayerController::speed)
        .Field("maxSpeedTime", &PlayerController::maxSpeedTime)
        .Field("maxThrowSpeed", &PlayerController::maxThrowSpeed)
        .Method("Take", &PlayerController::Take)
        .Method("Switch", &PlayerController::Switch)
        .Method("OnAnimationEvent", &PlayerController::OnAnimationEvent);
}

void PlayerController::Created() {
    instance = this;
    Listen(Events::kTaskStarted, this, &PlayerController::OnTaskStarted);
}

void PlayerController::FirstFrame() {
    InputManager::Instance().AddButton(Buttons::kAct);
    // Binding records the present local pose as the rest pose, so it has to come before anything
    // moves the goals or their root.
    left.Bind(leftIK);
    right.Bind(rightIK);
    clearance.Bind(root);
    // Bones set in the description win; the animator's own are the fallback.
    leftHandBone = leftHandBone ? leftHandBone : anim->Bone(HumanBone::LeftHand);
    rightHandBone = rightHandBone ? rightHandBone : anim->Bone(HumanBone::RightHand);
    swipeLook = swipeLook ? swipeLook : FindFirst<SwipeLook>();
    if (reachoutTarget) {
        // Kept so that the end of each take can turn the target back to it.
        reachoutTargetLocalRotation = reachoutTarget->LocalRotation();
    }
}

void PlayerController::Frame() {
    auto& input = InputManager::Instance();
    hygiene.Update(currentItem, *rend);
    if (input.GetButtonDown(Buttons::kPut)) {
        // When both buttons go down in the same frame, the put wins.
        PutItem(true);
    } else if (input.GetButtonDown(Buttons::kDrop)) {
        PutItem(false);
    }
    MoveHands();
    // An item still being taken is not yet in her hands: applying it now would hand it over before the take has
    // settled, and the take would then forget the release that the taker asks for.
    if (input.GetButtonUp(Buttons::kReachOut) && !taking) {
        ApplyOrAct();
    }
}

void PlayerController::AfterFrame() {
    // These targets are used by MoveHands in the next frame, so the hands follow a moving handler
    // one frame behind.
    left.Aim();
    right.Aim();
    if (currentItem) {
        held.Aim(currentItem->GetTransform());
    }
    // With nothing to keep clear the pointer is null, the wanted lift is 0, and the goals ease
    // back to their rest height.
    clearance.Keep(HeldFromView(), Object());
    if (swipeLook) {
        swipeLook->useBlockers = true;
    }
    // ApplyOrAct raises this button during the frame step; lowering it here keeps one press from
    // lasting into the next frame.
    InputManager::Instance().SetButton(Buttons::kAct, false);
}

void PlayerController::TriggerEntered(Ref<Collider> other) {
    if (other->Get<Water>()) {
        hygiene.waterCollider = other;
    }
}

void PlayerController::TriggerLeft(Ref<Collider> other) {
    // Entering a second water replaces the first, so leaving the first one afterwards must not
    // stop the washing.
    if (other == hygiene.waterCollider) {
        hygiene.waterCollider = nullptr;
    }
}

void PlayerController::Switch(Ref<AbilityInterface> interface) const {
    if (const auto switcher = interface.As<Switcher>()) {
        switcher->Switch();
    }
}

void PlayerController::OnAnimationEvent(const AnimationEvent& event) {
    if (event.text == "Take") {
        // Ends the wait in ReachForItem before its deadline.
        waitForTake = false;
    } else if (event.text == "Finish") {
        rightHand->active = false;
    }
}

void PlayerController::OnTaskStarted() {
    auto& tasks = TaskManager::Instance();
    const Ref<NeedForHygien> hygien = tasks.GetNeed<NeedForHygien>();
    // Assigned even when empty, so that a task without this need does not go on using an earlier
    // one.
    hygiene.hygien = hygien;
    stress = tasks.GetNeed<MomStress>();
    if (const auto pee = tasks.GetNeed<NeedForPee>(); pee && hygien) {
        // Needs both: an accident has nothing to dirty without the hygiene need. The callback
        // holds its own reference to that need and does not go through this controller.
        pee->onOverflow.Add({hygien, [hygien] { hygien->AddDirty(kDirtFromAccident); }});
    }
    if (const auto hunger = tasks.GetNeed<MomHungry>()) {
        SpeedPenalty::Instance().AddPenaltyProvider({hunger, [hunger] { return hunger->level <= 0; }});
    }
}

const SceneObject* PlayerController::HeldFromView() const {
    // An item that hangs from her body does not sink into furniture as she looks down, so it gets
    // no lift.
    const bool fromView = held.itemInfo && held.itemInfo->parent != PoseRule::Parent::Base;
    return currentItem && fromView && !taking && !handReachedOut ? &currentItem->Object() : nullptr;
}

void PlayerController::MoveHands() {
    // Walking hands the arms over to the walk animation, unless the item needs them where they are.
    const float forward = currentItem && currentItem->blockHands ? 0 : anim->GetFloat("Forward");
    if (currentItem) {
        held.Move(*currentItem, speed);
    }
    // The weight is the opposite of the walk: a Forward of 0.25 asks for 0.75, and a Forward of 1
    // leaves the arms wholly to the animation. An item that blocks the hands counts as standing
    // still, which asks for 1.
    left.Move(speed, 1 - forward, ikControler->leftHand);
    right.Move(speed, 1 - forward, ikControler->rightHand);
}

}  // namespace qh
