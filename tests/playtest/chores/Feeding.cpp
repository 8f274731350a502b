/*
 * Fills the dog's dish or the main dish by one shared routine: take the handiest meal, use it on
 * the dish and wait until the dish holds food.
 */
#include "game/household/characters/Cake.h"
#include "game/household/characters/DogDish.h"
#include "game/household/characters/DogFood.h"
#include "game/household/characters/MainDish.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Handling.h"

namespace qh::playtest {
namespace {

// `Dish` needs a `food` member that converts to bool. The dish is looked up before she fetches
// anything.
template <class Dish, class Meal>
void FillDish(Pilot& pilot, std::string_view meal) {
    const Ref<Dish> dish = Required(pilot, FindFirst<Dish>(), "dish");
    Take(pilot, *Required(pilot, Handiest<Meal>(), meal));
    Use(pilot, "fill", *dish);
    pilot.Expect([dish] { return static_cast<bool>(dish->food); }, 1, "the dish to be full");
    pilot.Shot("full dish");
}

}  // namespace

void FeedDog(Pilot& pilot) {
    FillDish<DogDish, DogFood>(pilot, "dog food");
}

void ServeCake(Pilot& pilot) {
    FillDish<MainDish, Cake>(pilot, "cake");
}

}  // namespace qh::playtest
