/*
 * Gathers food, water and a teat, and raises `kBottleReady` when filling or closing the bottle
 * makes it fit for use. Both steps note the fitness beforehand and compare it afterwards, so a
 * bottle that was fit already is not announced again. A teat arrives either out of the hand,
 * through `ApplyItem` and the release callback, or straight through `PutOnPacifier`. `Frame`
 * empties an open bottle that lies too long.
 */
#include "game/household/objects/BabyBottle.h"

#include "engine/data/Description.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/events/EventManager.h"
#include "game/household/objects/BabyFood.h"
#include "game/household/objects/BottlePacifier.h"
#include "game/household/objects/DirtyScript.h"
#include "game/household/objects/Water.h"
#include "game/player/hands/Hand.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

constexpr float kLeastUpright = 0.1F;  ///< The cosine of the tilt at which it counts as lying.

}  // namespace

REGISTER_COMPONENT(BabyBottle);

void BabyBottle::Describe(Description<BabyBottle>& bottle) {
    bottle.Field("pacifierPlace", &BabyBottle::pacifierPlace)
        .Field("withFood", &BabyBottle::withFood)
        .Field("withWater", &BabyBottle::withWater)
        .Field("ds", &BabyBottle::ds)
        .Field("milkLevel", &BabyBottle::milkLevel)
        .Field("pacifier", &BabyBottle::pacifier)
        .Method("ApplyItem", &BabyBottle::ApplyItem)
        .Method("FixPacifier", &BabyBottle::FixPacifier)
        .Method("PacifierRemoved", &BabyBottle::PacifierRemoved)
        .Method("Check", &BabyBottle::Check);
}

void BabyBottle::Frame() {
    const bool isRunningOut = !pacifier && GetTransform().Up().y < kLeastUpright;
    // A frame upright or closed starts the count afresh, so it takes 0.25 seconds of tipping in
    // one go to spill it.
    timer = isRunningOut ? timer - Time::Delta() : kSpillTime;
    if (timer <= 0) {
        // Dry formula stays in.
        withFood = withFood && !withWater;
        withWater = false;
        milkLevel->SetActive(false);
    }
    // `LeaveStream` ends both together, so a sound without a stream means that the stream vanished
    // without a `TriggerLeft`; the looping clip would otherwise play on.
    if (waterSound && !milk) {
        LeaveStream();
    }
}

void BabyBottle::TriggerEntered(Ref<Collider> other) {
    if (!PlayerController::instance || !PlayerController::instance->handReachedOut) {
        return;
    }
    const bool wasFit = IsAppropriateForUse();
    if (const auto stream = other->Get<Milk>()) {
        Fill(stream);
    }
    AnnounceIfReady(wasFit);
}

void BabyBottle::TriggerLeft(Ref<Collider> other) {
    if (milk && other->Get<Milk>() == milk) {
        LeaveStream();
    }
}

bool BabyBottle::IsAppropriateForUse() const {
    return withWater && withFood && pacifier && IsClean(ds) && IsClean(pacifier->ds);
}

void BabyBottle::Use() {
    withFood = false;
    withWater = false;
    milkLevel->SetActive(false);
}

bool BabyBottle::IsAppropriate(Ref<Item> item) const {
    return item && (item->Get<BottlePacifier>() || item->Get<BabyFood>());
}

void BabyBottle::ApplyItem(Ref<Item> item) {
    if (!item) {
        return;
    }
    const Ref<BottlePacifier> teat = item->Get<BottlePacifier>();
    Log::Info("Apply {} {}", NameOf(teat), !pacifier);
    if (teat && !pacifier) {
        TakeTeatFromHand(teat);
    } else if (const auto formula = item->Get<BabyFood>()) {
        ShakeIn(*formula);
    }
}

void BabyBottle::PutOnPacifier(Ref<BottlePacifier> teat) {
    Log::Info("Put on pacifier{}", !pacifier);
    if (pacifier) {
        return;
    }
    const bool wasFit = IsAppropriateForUse();
    pacifier = teat;
    teat->SitOn(this);
    // `SitOn` only attaches the teat; its pose comes from here.
    FixPacifier();
    AnnounceIfReady(wasFit);
}

void BabyBottle::FixPacifier() const {
    if (pacifier) {
        pacifier->GetTransform().SetPose(*pacifierPlace);
    }
}

void BabyBottle::Check() const {
    Log::Error("{}", IsAppropriateForUse());
}

void BabyBottle::TakeTeatFromHand(Ref<BottlePacifier> teat) {
    // Set before the release, because the callback finds the teat here. Meanwhile the bottle
    // counts as closed and takes no other.
    pacifier = teat;
    teat->Get<Item>()->onReleased.Add({this, &BabyBottle::OnItemReleased});
    PlayerController::instance->ReleaseItem();
}

void BabyBottle::OnItemReleased() {
    // Emptied first, since `PutOnPacifier` does nothing on a bottle with a teat, and the fitness
    // beforehand must be judged without one.
    const Ref<BottlePacifier> teat = std::exchange(pacifier, nullptr);
    // Otherwise a later release of this teat would run this again.
    teat->Get<Item>()->onReleased.Remove({this, &BabyBottle::OnItemReleased});
    PutOnPacifier(teat);
}

void BabyBottle::ShakeIn(BabyFood& formula) {
    PlayerController::instance->rightHand->Play(formula.clip);
    formula.Use();
    // A closed bottle gets nothing, though the clip plays and `Use` is called all the same. No
    // readiness check is needed: food enters only without a teat, and a bottle without one is not
    // fit.
    withFood = withFood || !pacifier;
}

void BabyBottle::Fill(Ref<Milk> stream) {
    milk = stream;
    // The pot's milk is formula and water in one.
    withWater = true;
    withFood = true;
    milkLevel->SetActive(true);
    waterSound = SFXPlayer::Instance().Play(SFXLibrary::instance->waterInClip, /*repeat=*/true, /*samePlayer=*/true);
}

void BabyBottle::LeaveStream() {
    milk = nullptr;
    if (waterSound) {
        StopAndForget(waterSound, SFXLibrary::instance->waterInClip);
    }
}

void BabyBottle::AnnounceIfReady(bool wasFit) {
    const bool isFit = IsAppropriateForUse();
    Log::Error("Check {} {}", wasFit, isFit);
    if (isFit && !wasFit) {
        EventManager::Instance().TriggerEvent(Events::kBottleReady, this);
    }
}

}  // namespace qh
