/*
 * Supplies the step tests for four kinds of wish. Each Init runs the base Init, then fills
 * `stepsCheckers` with predicates in step order, while IsFinished tells whether the wish as a
 * whole is met. The predicates read the present state of the hands, the items and the baby, so a
 * step can become untrue again. The bottle and pacifier checkers also remember an item between
 * calls.
 */
#include "game/household/wishes/Checkers.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/household/baby/Baby.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/baby/Toy.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/BottlePacifier.h"
#include "game/household/objects/DirtyScript.h"
#include "game/household/wishes/ToyWish.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

bool HandsAreEmpty() {
    return !PlayerController::instance->currentItem;
}

template <class T>
Ref<T> Held() {
    // Empty hands are handled first, since there is then no item to ask for a component.
    return HandsAreEmpty() ? nullptr : PlayerController::instance->currentItem->Get<T>();
}

bool BabyIsHappy() {
    return Baby::instance->happy;
}

bool BabySucksPacifier() {
    return Baby::instance->myPacifier->IsSwitchedOn();
}

bool BabyWearsNappy() {
    return Baby::instance->diaper->IsSwitchedOn();
}

bool BabyIsDry() {
    return !Baby::instance->wet;
}

}  // namespace

REGISTER_COMPONENT(BottleChecker);
REGISTER_COMPONENT(PacifierChecker);
REGISTER_COMPONENT(PampersChecker);
REGISTER_COMPONENT(ToyChecker);

void BottleChecker::Init() {
    WishChecker::Init();
    Log::Error("Init {}", NameOf(bottle));
    // The third step asks for the filling again, so a teat on an unfilled bottle does not count.
    stepsCheckers = {
        [this] { return HoldsBottle(); },
        [this] { return IsFilled(); },
        [this] { return IsFilled() && bottle->pacifier; },
        [this] { return IsClean(); },
        BabyIsHappy,
    };
}

bool BottleChecker::IsFinished() const {
    return BabyIsHappy();
}

bool BottleChecker::HoldsBottle() {
    // Empty hands make the lookup forget the old bottle. Changing straight from bottle A to bottle
    // B therefore yields false until a call has found the hands empty.
    if (HandsAreEmpty() || !bottle) {
        bottle = Held<BabyBottle>();
    }
    return bottle && Held<BabyBottle>() == bottle;
}

bool BottleChecker::IsFilled() const {
    return bottle && bottle->withFood && bottle->withWater;
}

bool BottleChecker::IsClean() const {
    // The qualifier is needed because the member of the same name hides the free function.
    return bottle && bottle->pacifier && qh::IsClean(bottle->ds) && qh::IsClean(bottle->pacifier->ds);
}

void PacifierChecker::Init() {
    WishChecker::Init();
    pacifier = nullptr;
    stepsCheckers = {
        [] { return static_cast<bool>(Held<Pacifier>()); },
        [this] { return IsClean(); },
        BabySucksPacifier,
    };
}

bool PacifierChecker::IsFinished() const {
    return BabySucksPacifier() && BabyIsHappy();
}

bool PacifierChecker::IsClean() {
    // Empty hands keep the last pacifier, while holding anything else drops it.
    if (!HandsAreEmpty()) {
        pacifier = Held<Pacifier>() ? Held<DirtyScript>() : nullptr;
    }
    return pacifier && pacifier->isClean;
}

void PampersChecker::Init() {
    WishChecker::Init();
    // The first and last steps exclude each other: the first holds while no nappy is on, the last
    // once a nappy is on and the baby is dry.
    stepsCheckers = {
        [] { return !BabyWearsNappy(); },
        BabyIsDry,
        [this] { return IsFinished(); },
    };
}

bool PampersChecker::IsFinished() const {
    return BabyWearsNappy() && BabyIsDry();
}

void ToyChecker::Init() {
    WishChecker::Init();
    stepsCheckers = {[this] { return HoldsToy(); }, BabyIsHappy};
}

bool ToyChecker::IsFinished() const {
    return BabyIsHappy();
}

bool ToyChecker::HoldsToy() const {
    const Ref<ToyWish> toyWish = wish.As<ToyWish>();
    // The toy is tested before the comparison: with none set, empty hands would compare null with
    // null and pass.
    return toyWish && toyWish->toy && Held<Toy>() == toyWish->toy;
}

}  // namespace qh
