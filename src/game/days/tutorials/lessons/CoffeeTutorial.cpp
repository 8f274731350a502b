/*
 * Teaches coffee making as a chain of steps that can also run backwards. Each pass of Teach marks
 * what the current step needs and then picks the next step from the state of her hands, the cup
 * and the kettle, so putting something down leads back to the step that recovers it. LayOutCoffee
 * chooses the one cup that all of this is judged by, so a derived lesson has to run it before
 * Teach.
 */
#include "game/days/tutorials/lessons/CoffeeTutorial.h"

#include "game/household/objects/Coffee.h"
#include "game/household/objects/CoffeeBag.h"
#include "game/household/objects/CoffeeCup.h"
#include "game/household/objects/Teapot.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

namespace qh {
namespace {

constexpr float kFilled = 0.5F;

}  // namespace

void CoffeeTutorial::Gather() {
    teapot = Require(FindFirst<Teapot>());
    switcher = Thing(teapot).Find<AbilityInterfaceApplyItem>();
    coffeeBag = Nearest<CoffeeBag>();
}

Routine CoffeeTutorial::LayOutCoffee() {
    const std::vector<Ref<CoffeeCup>> coffeeCups = NearestFirst<CoffeeCup>();
    // A cup already in her hands is kept. Otherwise it is the last of the list, the farthest one.
    // The check for an empty list keeps back() from being called on it.
    coffeeCup = Require(Holds<CoffeeCup>() || coffeeCups.empty() ? Held<CoffeeCup>() : coffeeCups.back());
    PutAwayAllBut(coffeeCup);
    co_await DrawAttentionTo(coffeeBag, Beforehand::kNothing);
}

void CoffeeTutorial::Teach() {
    const bool coffeBagInHands = Holds<CoffeeBag>();
    const bool coffeCupInHands = Holds<CoffeeCup>();
    const bool hasCoffee = coffeeCup->coffee->isItCoffee;
    switch (step) {
        case kTakeBag:
            TeachTakingBag();
            GoIf(coffeBagInHands, kPutBagIn);
            GoIf(hasCoffee, kTakeCup);
            break;
        case kPutBagIn:
            Mark(coffeeCup, Icons::kInteract, 0.2F);
            ActivateFinger<InterfaceCollect>(coffeeCup, {notes[kPutBagIn]});
            GoIf(!coffeBagInHands, kTakeBag);
            GoIf(hasCoffee, kTakeCup);
            break;
        case kTakeCup:
            Mark(coffeeCup, Icons::kTake, 0.2F);
            ActivateFinger<InterfaceCollect>(coffeeCup, {notes[kTakeCup]});
            Expect<CoffeeCup>();
            // A cup put down half-way need not start over: at a level of 0.8 it goes straight to
            // serving, at 0.3 or exactly 0.5 back to the kettle.
            GoIf(coffeCupInHands, coffeeCup->coffee->level > kFilled ? kServe : kSwitchKettleOn);
            GoIf(!hasCoffee, kTakeBag);
            break;
        case kSwitchKettleOn:
            Mark(switcher, Icons::kMilkOn, 0.3F);
            ActivateFinger<AbilityInterfaceApplyItem>(switcher, {notes[kSwitchKettleOn]});
            // With the cup put down she may still switch the kettle on; the next step sends her back for it.
            GoIf(teapot->isOn, kFillCup);
            break;
        case kFillCup:
            Mark(switcher, Icons::kInteract, 0.3F);
            ActivateFinger<AbilityInterfaceApplyItem>(switcher, {notes[kFillCup]});
            GoIf(!teapot->isOn, kSwitchKettleOn);
            GoIf(coffeeCup->coffee->level > kFilled, kServe);
            FallBackWithoutCoffee();
            break;
        case kServe:
            TeachServing();
            FallBackWithoutCoffee();
            break;
        default:
            Finish();
            return;
    }
    // Last, as the cup is empty or out of her hands by then.
    GoIf(IsServed(), kDone);
}

void CoffeeTutorial::TeachTakingBag() {
    // With coffee already in the cup no bag is needed, and Teach moves on to the cup in the same
    // pass.
    if (coffeeCup->coffee->isItCoffee) {
        return;
    }
    // Restocking waits until the scene has no bag at all, not just until the chosen one is gone.
    if (!coffeeBag && !FindFirst<CoffeeBag>()) {
        Restock();
    }
    KeepUsing(coffeeBag);
    Mark(coffeeBag, Icons::kTake, 0.15F);
    Point({notes[kTakeBag]}, OffersToTake<CoffeeBag>());
    Expect<CoffeeBag>();
}

void CoffeeTutorial::FallBackWithoutCoffee() {
    // A full cup put down while serving goes to `kTakeCup`, and from there back to `kServe` once
    // she holds it. The test for coffee comes second, so that an empty cup leads to the bag even
    // when it is also out of her hands.
    GoIf(!Holds<CoffeeCup>(), kTakeCup);
    GoIf(!coffeeCup->coffee->isItCoffee, kTakeBag);
}

}  // namespace qh
