/*
 * Drives a man who loses patience over time and is won back with a cup. Each frame either `Drink`
 * or `LosePatience` runs, depending on `currCup`, and `Rage` follows while he is angry. A cup
 * passes through `TakeItem`, which asks the player to let go, then `OnItemReleased`, which
 * attaches it to him, then `Drink`, and finally `ThrowCup`, which frees it and starts a new calm
 * spell. The left hand's weight is eased towards its target all along, and the mood is told of
 * each change in his anger.
 */
#include "game/household/characters/Husband.h"

#include "engine/animation/Animator.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/Localizer.h"
#include "game/household/characters/Complaints.h"
#include "game/household/needs/Fines.h"
#include "game/household/needs/HusbandMood.h"
#include "game/household/objects/Coffee.h"
#include "game/household/objects/CoffeeCup.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

namespace qh {
namespace {

constexpr float kArmRate = 5;  ///< Per second.
// The eased weight only creeps up on 1, so the drinking sound waits for this value rather than for
// 1 itself.
constexpr float kArrivedWeight = 0.99F;
constexpr float kDrinkTime = 4;            ///< Seconds.
constexpr float kSipTime = 0.5F;           ///< Seconds, for anything but clean coffee.
constexpr float kBadCupPenalty = 5;        ///< Seconds of his mood.
constexpr float kCalmAfterCup = 30;        ///< Seconds.
constexpr float kThrowSpeed = 3;           ///< Metres per second: ahead, up, and at most to either side.
constexpr float kTypingPause = 2;          ///< Seconds.
constexpr float kShortestOutburstGap = 3;  ///< Seconds.
constexpr float kLongestOutburstGap = 5;   ///< Seconds.

}  // namespace

REGISTER_COMPONENT(Husband);

void Husband::Describe(Description<Husband>& husband) {
    husband.Field("anim", &Husband::anim)
        .Field("ikController", &Husband::ikController)
        .Field("ikTarget", &Husband::ikTarget)
        .Field("shift", &Husband::shift)
        .Field("mouth", &Husband::mouth)
        .Field("applyInterface", &Husband::applyInterface)
        .Field("canvasWants", &Husband::canvasWants)
        .Field("typing", &Husband::typing)
        .Field("calmTimer", &Husband::calmTimer)
        .Method("TakeItem", &Husband::TakeItem)
        .Method("Fine", &Husband::Fine)
        .Method("ContinueTyping", &Husband::ContinueTyping);
}

void Husband::Created() {
    Listen(Events::kTaskStarted, this, &Husband::OnTaskStarted);
}

void Husband::OnTaskStarted() {
    need = FindFirst<HusbandMood>();
}

void Husband::FirstFrame() {
    applyInterface->description = Localizer::GetString("Husband", "Муж");
}

void Husband::Frame() {
    // Covers a share of the remaining way each frame. At 0.02 seconds a frame the share is 0.1, so
    // a weight of 0 becomes 0.1, then 0.19.
    weight = Lerp(weight, targetWeight, kArmRate * Time::Delta());
    ikController->leftHand.positionWeight = weight;
    ikController->leftHand.rotationWeight = weight;
    if (currCup) {
        Drink();
    } else {
        LosePatience();
    }
    // Comes after `LosePatience`, so his first outburst can fall in the very frame in which he
    // gets angry.
    if (angry) {
        Rage();
    }
    canvasWants->SetActive(angry);
    anim->SetBool("Sulking", angry);
    anim->SetBool("Drinking", static_cast<bool>(currCup));
}

// `Frame` no longer runs to end these sounds once he is disabled.
void Husband::Disabled() {
    StopAndForget(drinkingSound, SFXLibrary::instance->drinking);
    StopAndForget(angrySound, SFXLibrary::instance->husbandAngry);
}

bool Husband::IsAppropriate(Ref<Item> item) const {
    return item && item->Get<CoffeeCup>();
}

void Husband::TakeItem(Ref<Item> item) {
    // A second cup is refused until he has thrown the first.
    if (!item || currCup) {
        return;
    }
    Log::Error("Take {}", NameOf(item));
    currCup = item->Get<CoffeeCup>();
    if (!currCup) {
        return;
    }
    item->busy = true;
    hold = false;
    targetWeight = 1;
    weight = 0;
    holdTimer = kDrinkTime;
    typing->mute = true;
    // An outburst may have scheduled the typing to resume, which would then be heard while he
    // drinks.
    CancelCall("ContinueTyping");
    StopAndForget(angrySound, SFXLibrary::instance->husbandAngry);
    // Either fault is enough, and both together cost no more than one: 5 seconds of mood and a sip
    // of 0.5 seconds instead of 4.
    if (!currCup->coffee->isItCoffee || !currCup->IsClean()) {
        holdTimer = kSipTime;
        if (need) {
            need->AddSeconds(-kBadCupPenalty);
        }
    }
    // The handler is added before the release so that it can't miss it. `hold` and `weight` are
    // reset further up for the same reason: the handler sets both, and a later reset would undo
    // that.
    item->onReleased.Add({this, &Husband::OnItemReleased});
    PlayerController::instance->ReleaseItem();
}

void Husband::OnItemReleased() {
    // The cup can be picked up and released again after he has thrown it, and by then `currCup`
    // may be empty or another cup.
    currCup->Get<Item>()->onReleased.Remove({this, &Husband::OnItemReleased});
    for (const Ref<Body>& body : currCup->Object().GetAllInChildren<Body>()) {
        // Keeps physics from moving the cup while he holds it. `ThrowCup` undoes this.
        body->SetKinematic(true);
    }
    // Skips the rest of the easing, so the hand is on the cup as soon as she lets go.
    weight = targetWeight;
    currCup->Object().SetParent(Object());
    currCup->GetTransform().SetPose(*applyInterface->targetPoint);
    // Reads the cup's position, so it must follow the line that places the cup.
    ikTarget->SetPosition(currCup->GetTransform().Position() + shift);
    hold = true;
}

void Husband::ContinueTyping() const {
    typing->mute = false;
}

void Husband::SetAngry(bool value) {
    angry = value;
    if (need) {
        need->husbandAngry = value;
    }
}

// Runs from `TakeItem` onwards. Until `hold` is set, only the hand and the sound are dealt with;
// the drinking time does not count yet.
void Husband::Drink() {
    Transform& cup = currCup->GetTransform();
    ikTarget->SetPosition(cup.Position() + shift);
    // The clip is shorter than his drink, so it starts again whenever it ends.
    if (weight > kArrivedWeight && !SFXPlayer::Instance().IsPlaying(SFXLibrary::instance->drinking)) {
        Log::Error("Here");
        drinkingSound =
            SFXPlayer::Instance().Play(SFXLibrary::instance->drinking, /*repeat=*/false, /*samePlayer=*/true);
    }
    if (!hold) {
        return;
    }
    cup.LerpTowards(*mouth, kArmRate * Time::Delta());
    holdTimer -= Time::Delta();
    // His anger ends with the first held frame, not with the last sip. Coffee in a dirty cup works
    // too, although it has cost him mood.
    if (angry && currCup->coffee->isItCoffee) {
        SetAngry(false);
    }
    if (holdTimer <= 0) {
        ThrowCup();
    }
}

void Husband::ThrowCup() {
    targetWeight = 0;
    hold = false;
    const Transform& self = GetTransform();
    for (const Ref<Body>& body : currCup->Object().GetAllInChildren<Body>()) {
        body->SetKinematic(false);
        // Ahead and up at 3 each, plus between -3 and 3 sideways: with no sideways part the cup
        // leaves at about 4.2 metres per second, 45 degrees upwards.
        body->SetVelocity((self.Forward() + kUp) * kThrowSpeed +
                          self.Right() * Random::Range(-kThrowSpeed, kThrowSpeed));
    }
    currCup->Object().SetParent(nullptr);
    currCup->Get<Item>()->busy = false;
    currCup->coffee->level = 0;
    // Comes after all uses of the cup. From the next frame on, the empty reference sends `Frame`
    // to `LosePatience` and lets `TakeItem` accept another.
    currCup = nullptr;
    calmTimer = kCalmAfterCup;
    StopAndForget(drinkingSound, SFXLibrary::instance->drinking);
    ContinueTyping();
}

void Husband::LosePatience() {
    // A fine shortens his calm first; his mood is charged below only when no calm is left.
    PayFine(fineTime, calmTimer);
    if (calmTimer > 0) {
        calmTimer -= Time::Delta();
        return;
    }
    if (need) {
        PayFineInMood(fineTime, *need);
    }
    // Repeated every frame, so a mood that is found only after he got angry learns of it as well.
    SetAngry(true);
}

void Husband::Rage() {
    if (angryTimer > 0) {
        angryTimer -= Time::Delta();
        return;
    }
    anim->SetTrigger("Angry");
    // The sound is started only when none is held, so later outbursts don't stack a second one on
    // it.
    if (!angrySound) {
        angrySound = StartComplaining(SFXLibrary::instance->husbandAngry);
    }
    typing->mute = true;
    // The name must match the one that `TakeItem` cancels. The pause of 2 seconds is shorter than
    // the shortest gap of 3, so the typing is heard again before the next outburst.
    CallLater("ContinueTyping", kTypingPause);
    angryTimer = Random::Range(kShortestOutburstGap, kLongestOutburstGap);
}

}  // namespace qh
