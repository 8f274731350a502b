/*
 * Takes the cup through filling, brewing and drinking, with the liquid itself kept in `Coffee`.
 * Water from the kettle raises the level in physics steps, a bag switches the state to coffee and
 * vanishes once soaked, and drinking is pouring while tipped far over. Bag and water can come in
 * either order. `Frame` turns an emptied cup back to water.
 */
#include "game/household/objects/CoffeeCup.h"

#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/household/needs/MomPep.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/objects/Coffee.h"
#include "game/household/objects/CoffeeBag.h"
#include "game/household/objects/Water.h"
#include "game/household/tasks/TaskManager.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

constexpr float kEmptyLevel = 0.01F;
constexpr float kDissolvingLevel = 0.2F;
constexpr float kFillRate = 0.5F;      ///< Of a full cup, per second.
constexpr float kDrinkingTilt = 0.1F;  ///< The cosine of the tilt from which she drinks.
constexpr float kToiletCost = 0.35F;   ///< Of the need's level, for each drink.

void FillBladder(NeedForPee& pee) {
    // The need takes seconds, so the share is divided by its speed: at 0.01 a second, 0.35 becomes
    // 35 seconds. The speed must not be zero.
    pee.AddSeconds(-kToiletCost / pee.speed, /*glide=*/true);
    pee.level = glm::max(pee.level, 0.0F);
}

}  // namespace

REGISTER_COMPONENT(CoffeeCup);

void CoffeeCup::Describe(Description<CoffeeCup>& cup) {
    cup.Field("targetPoint", &CoffeeCup::targetPoint)
        .Field("coffee", &CoffeeCup::coffee)
        .Field("ds", &CoffeeCup::ds)
        .Method("Apply", &CoffeeCup::Apply);
}

void CoffeeCup::FirstFrame() {
    coffee->SetState(false);
}

void CoffeeCup::PhysicsStep() {
    const bool isTipped = GetTransform().Up().y < kDrinkingTilt;
    if (coffee->IsPouring() && isTipped) {
        Drink();
    } else {
        // Stays set while the cup is tipped, so a stream that stops and starts again is still the
        // same drink; raising the cup ends it.
        applied = applied && isTipped;
        StopDrinkingSound();
    }
}

void CoffeeCup::Frame() {
    // A bag waiting in a dry cup holds off the reset below, which would undo the coffee state that
    // `DoApply` has set.
    if (myBag) {
        PlaceBag();
    } else if (coffee->level < kEmptyLevel) {
        coffee->SetState(false);
        coffee->level = 0;
    }
    if (!waterCollider) {
        StopFillingSound();
    }
}

void CoffeeCup::Disabled() {
    StopFillingSound();
    StopDrinkingSound();
}

void CoffeeCup::TriggerEntered(Ref<Collider> other) {
    if (other->Get<BoiledWater>()) {
        waterCollider = other;
    }
}

// By physics steps: what a short frame adds would count as empty, and be wiped again.
void CoffeeCup::TriggerStayed(Ref<Collider> other) {
    if (other != waterCollider || !PlayerController::instance->handReachedOut) {
        return;
    }
    if (!waterSound) {
        waterSound =
            SFXPlayer::Instance().Play(SFXLibrary::instance->waterInClip, /*repeat=*/false, /*samePlayer=*/true);
    }
    coffee->level = glm::min(coffee->level + kFillRate * Time::kPhysicsStep, 1.0F);
    DissolveSoakedBag();
}

void CoffeeCup::TriggerLeft(Ref<Collider> other) {
    if (other == waterCollider) {
        waterCollider = nullptr;
    }
}

bool CoffeeCup::IsAppropriate(Ref<Item> item) const {
    return item && item->Get<CoffeeBag>() && !myBag;
}

void CoffeeCup::Apply(Ref<Item> item) {
    Log::Info("Apply {}", NameOf(item));
    if (!IsAppropriate(item)) {
        return;
    }
    const Ref<CoffeeBag> bag = item->Get<CoffeeBag>();
    // `DoApply` destroys the bag, so a held one must leave the hand first.
    if (PlayerController::instance->currentItem == item) {
        PlayerController::instance->ReleaseItem({this, [this, bag] { DoApply(bag); }});
    } else {
        DoApply(bag);
    }
}

void CoffeeCup::DoApply(Ref<CoffeeBag> bag) {
    // The cup keeps a copy as its child, without body and collider, so that physics does not move
    // it apart from the cup.
    myBag = Copy(bag, Object());
    Destroy(myBag->Get<Body>());
    Destroy(myBag->Get<Collider>());
    Destroy(bag->Object());
    PlaceBag();
    coffee->SetState(true);
    // With more than 0.2 of water in the cup already, the bag is gone at once; when the water
    // comes second, a dry cup needs about 0.4 seconds of filling to get there.
    DissolveSoakedBag();
}

void CoffeeCup::PlaceBag() const {
    myBag->GetTransform().SetLocalPose(targetPoint->LocalPosition(), targetPoint->LocalRotation());
}

void CoffeeCup::DissolveSoakedBag() {
    if (myBag && coffee->level > kDissolvingLevel) {
        Destroy(myBag->Object());
        myBag = nullptr;
    }
}

void CoffeeCup::Drink() {
    const TaskManager& tasks = TaskManager::Instance();
    if (const auto energy = tasks.GetNeed<MomPep>(); energy && coffee->isItCoffee) {
        // Runs in each step of the drink; the larger value is kept so that energy above 1 is not
        // lost.
        energy->level = glm::max(energy->level, 1.0F);
    }
    if (const auto pee = tasks.GetNeed<NeedForPee>(); pee && !applied) {
        FillBladder(*pee);
    }
    applied = true;

    // The stream outlasts the liquid a little, but the sound ends with the liquid.
    if (coffee->level <= 0) {
        StopDrinkingSound();
    } else if (!drinkingSound) {
        drinkingSound =
            SFXPlayer::Instance().Play(SFXLibrary::instance->drinking, /*repeat=*/true, /*samePlayer=*/true);
    }
}

void CoffeeCup::StopFillingSound() {
    if (waterSound) {
        StopAndForget(waterSound, SFXLibrary::instance->waterInClip);
    }
}

void CoffeeCup::StopDrinkingSound() {
    if (drinkingSound) {
        StopAndForget(drinkingSound, SFXLibrary::instance->drinking);
    }
}

}  // namespace qh
