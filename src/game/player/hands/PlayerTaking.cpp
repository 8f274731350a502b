/*
 * Carries an item through its whole stay in her hands, in one routine that starts with Take and
 * ends once the item is let go or destroyed. Reach, grasp, hold and release follow in that order,
 * and each change of phase fetches the item's rules for both hand goals and for the item itself.
 * ReleaseItem only stores a callback and raises a flag, which the waiting routine acts on. Put and
 * Throw wait for the current item to be emptied, which happens near the routine's end.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Body.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/core/settings/Haptic.h"
#include "game/household/baby/Baby.h"
#include "game/player/hands/Hand.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {
namespace {

constexpr float kLongestTakeClip = 1;  ///< Seconds.
constexpr float kReachLength = 4;      ///< Divided by the hands' speed, the seconds that a reach takes.

void SetKinematic(const Item& item, bool kinematic) {
    if (const auto body = item.Get<Body>()) {
        body->SetKinematic(kinematic);
        body->Halt();
    }
}

bool IsThere(const Ref<Item>& item) {
    // A reference can still be set while its item is already on the way out, so both are tested.
    return item && !item->IsEnding();
}

}  // namespace

void PlayerController::Take(Ref<AbilityInterface> interface) {
    const Ref<Item> item = interface ? interface->Get<Item>() : nullptr;
    // The routine lasts as long as the item is held, so its handle also stands for full hands.
    // What the baby has cannot be taken either.
    if (!takeItemRoutine && item && !item->busy && !(Baby::instance && Baby::instance->currItem == item)) {
        takeItemRoutine = StartRoutine(TakeItem(item));
    }
}

void PlayerController::ReleaseItem(Callback<> callback) {
    onReleased = std::move(callback);
    release = true;
}

/// The single owner of a held item. The item may be destroyed during any wait; the clean-up runs all the same.
Routine PlayerController::TakeItem(Ref<Item> item) {
    co_await NextFrame();
    if (!IsThere(item)) {
        // Nothing has been claimed yet, so leaving here needs no clean-up.
        co_return;
    }
    // Read before any change of parent. LetGo leaves the item without a parent, where this world
    // scale serves as the local one.
    const Vec3 currItemScale = item->GetTransform().WorldScale();
    taking = true;
    currentItem = item;
    // A goal that hangs from the item must not be destroyed with it.
    item->onDestroyed = {this, &PlayerController::RestHands};
    item->OnStartTake();
    sound->PlayOnTop(sound->clip);
    Haptic::Instance().Play(HapticPattern::LightImpact);

    co_await ReachForItem();
    if (IsThere(item)) {
        Grasp();
    }
    taking = false;

    co_await Until([this, item] { return release || !IsThere(item); });
    if (IsThere(item)) {
        co_await EndOfFrame();
    }
    // Comes before LetGo, so that goals hanging from the item are back under the root when it goes
    // its own way.
    RestHands();
    if (IsThere(item)) {
        LetGo(currItemScale);
    }

    if (item) {
        item->onDestroyed = nullptr;
    }
    // Put and Throw wait for this, so the item has to be fully let go by now.
    currentItem = nullptr;
    // If the item was destroyed, LetGo never ran; the callback is then dropped without being
    // called.
    onReleased = nullptr;
    hygiene.LetGo();
    anim->SetFloat("Grip", 0);
    if (reachoutTarget) {
        reachoutTarget->SetLocalRotation(reachoutTargetLocalRotation);
    }
}

Routine PlayerController::ReachForItem() {
    const float grip = currentItem->grip;
    if (currentItem->skipTakeAnimation) {
        rightHand->active = true;
        rightHand->Play("Take");
        waitForTake = true;
        const double deadline = Time::Now() + kLongestTakeClip;
        // The clip's event normally ends the wait; the deadline keeps a clip without one from
        // holding the take up for more than a second.
        co_await Until([this, deadline] { return !waitForTake || Time::Now() >= deadline; });
        anim->SetFloat("Grip", grip);
        rightHand->active = false;
    } else {
        SetPhase(PoseRule::Phase::Take);
        anim->SetFloat("Grip", grip);
        co_await Until([this] { return !wait; });
        // At the default speed of 10 this is 4 / 10 = 0.4 seconds.
        co_await Seconds(kReachLength / speed);
        co_await EndOfFrame();
    }
}

void PlayerController::Grasp() {
    currentItem->OnBeforeTake();
    // The flag stays up after a release. Left so, it would end the hold as soon as it began.
    release = false;
    SetPhase(PoseRule::Phase::Hold);
    SetKinematic(*currentItem, true);
    hygiene.Touch(*currentItem);
    currentItem->OnTaked();
    EventManager::Instance().TriggerEvent(Events::kItemTaked, currentItem);
}

void PlayerController::LetGo(Vec3 currItemScale) {
    currentItem->Object().SetParent(nullptr);
    currentItem->GetTransform().SetLocalScale(currItemScale);
    SetKinematic(*currentItem, false);
    currentItem->OnReleased();
    // Taken out of the member before the call, so that it runs once.
    std::exchange(onReleased, nullptr)();
    EventManager::Instance().TriggerEvent(Events::kItemDroped, currentItem);
}

void PlayerController::SetPhase(PoseRule::Phase phase) {
    if (log) {
        Log::Info("Phase {} of {}", EnumNames(phase).at(static_cast<size_t>(phase)), NameOf(currentItem));
    }
    left.rule = currentItem->GetInfo(phase, PoseRule::Target::LeftIK);
    right.rule = currentItem->GetInfo(phase, PoseRule::Target::RightIK);
    held.itemInfo = currentItem->GetInfo(phase, PoseRule::Target::Item);
    for (HandGoal* hand : {&left, &right}) {
        // A hand without a rule in this phase keeps the parent that it has.
        if (hand->rule) {
            hand->Attach(ParentFor(*hand->rule));
        }
    }
    if (held.itemInfo) {
        Transform& item = currentItem->GetTransform();
        // An item cannot hang from itself, so a rule that names the item as parent leaves it where
        // it hangs.
        held.Attach(item, held.itemInfo->parent == PoseRule::Parent::Item ? item.Parent() : ParentFor(*held.itemInfo));
    }
}

Ref<Transform> PlayerController::ParentFor(const PoseRule& rule) const {
    switch (rule.parent) {
        case PoseRule::Parent::Root:
            return root;
        case PoseRule::Parent::LeftHand:
            return leftHandBone;
        case PoseRule::Parent::RightHand:
            return rightHandBone;
        case PoseRule::Parent::Item:
            return currentItem->GetTransform();
        case PoseRule::Parent::Base:
            return GetTransform();
        case PoseRule::Parent::None:
            break;
    }
    return nullptr;
}

void PlayerController::RestHands() {
    held.itemInfo.reset();
    for (HandGoal* hand : {&left, &right}) {
        hand->rule.reset();
        hand->Attach(root);
    }
}

}  // namespace qh
