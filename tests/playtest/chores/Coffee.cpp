/*
 * Makes a cup of coffee, then drinks it or serves it to the husband. MakeCoffee picks the handiest
 * cup, puts in coffee from the bag if it has none and fills it from the kettle. Both chores rely
 * on it to leave that cup in her hand.
 */
#include "game/household/objects/Coffee.h"

#include "game/household/characters/Husband.h"
#include "game/household/objects/CoffeeBag.h"
#include "game/household/objects/CoffeeCup.h"
#include "game/household/objects/Teapot.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/chores/Pouring.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

constexpr float kFullEnough = 0.5F;
constexpr float kSipTime = 0.6F;    ///< Seconds.
constexpr float kLongestDrink = 5;  ///< Seconds for which the husband holds a cup.

int StepsLeft(const CoffeeCup& cup) {
    // A dirty cup that has coffee in it at a level of 0.3 counts 0 + 1 + 1 = 2. Dirt just lowers a
    // cup's chances, since MakeCoffee has no washing step.
    return (cup.coffee->isItCoffee ? 0 : 1) + (cup.coffee->level > kFullEnough ? 0 : 1) + (cup.IsClean() ? 0 : 1);
}

/// Ends with a cup of it in her hand.
void MakeCoffee(Pilot& pilot) {
    const Ref<CoffeeCup> cup = Required(pilot, Handiest<CoffeeCup>(StepsLeft), "cup");
    Take(pilot, *cup);
    if (!cup->coffee->isItCoffee) {
        Use(pilot, "fill the cup with", *Required(pilot, Handiest<CoffeeBag>(), "coffee bag"));
        pilot.Expect([cup] { return cup->coffee->isItCoffee; }, 1, "the bag to go in");
    }
    FillHeld(pilot, *Required(pilot, FindFirst<Teapot>(), "kettle"),
             [cup] { return cup->coffee->level > kFullEnough; });
}

}  // namespace

void DrinkCoffee(Pilot& pilot) {
    MakeCoffee(pilot);
    pilot.BeginAction("drink the coffee");
    GetReady(pilot);
    const Ref<CoffeeCup> cup = StillHeld(pilot).Get<CoffeeCup>();
    // Turning her view to the limit of its pitch is all that tips the cup; no button is pressed
    // here.
    LookRound(pilot, 0, -mother::Walker().camMinRot);
    pilot.Expect([cup] { return cup && cup->coffee->IsPouring(); }, 1, "the cup to tip");
    pilot.ShotOfAction();
    pilot.Wait(kSipTime);
    LookRound(pilot, 0, 0);
}

void ServeCoffee(Pilot& pilot) {
    const Ref<Husband> husband = Required(pilot, FindFirst<Husband>(), "husband");
    MakeCoffee(pilot);
    // The wait comes after the making, which gives him that time to finish, and before the
    // serving, so that he is offered a cup once he holds none.
    pilot.Expect([husband] { return !husband->currCup; }, kLongestDrink, "him to finish his last cup");
    Use(pilot, "serve the coffee to", *husband->applyInterface, &husband->mouth->Object());
    pilot.Expect([husband] { return !mother::Held() && !husband->angry; }, 1, "him to calm down");
}

}  // namespace qh::playtest
