/*
 * Sees to her own needs: eating until she is fed, a visit to the toilet, and throwing something to
 * calm down. Success is read from the game's state, such as the food being gone or her no longer
 * sitting.
 */
#include "game/core/scene/Groups.h"
#include "game/household/baby/Baby.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/objects/Food.h"
#include "game/household/objects/Toilet.h"
#include "game/household/objects/Vacuum.h"
#include "game/player/interfaces/SitPoint.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/NeedBars.h"

namespace qh::playtest {

void Eat(Pilot& pilot) {
    constexpr float kFed = 0.6F;
    const auto edible = [](const Food& food) { return food.dontEat ? kUnfit : 0; };
    const Ref<MomHungry> hunger = FindFirst<MomHungry>();
    // She eats once even when she is not hungry. A level of 0.4 afterwards asks for another meal;
    // without a hunger need, or with no settled level, which counts as 1, one is enough.
    do {
        const Ref<Food> food = Required(pilot, Handiest<Food>(edible), "food");
        Take(pilot, *food);
        pilot.Expect([food] { return !food; }, 1, "her to eat it");
        pilot.Shot("eating");
    } while (hunger && SettledLevel(pilot, hunger).value_or(1) < kFed);
}

void UseToilet(Pilot& pilot) {
    constexpr float kLongestVisit = 30;  ///< Seconds.
    const Ref<Toilet> toilet = Required(pilot, FindFirst<Toilet>(), "toilet");
    SwitchOn(pilot, *toilet->cap);
    SitOn(pilot, *toilet->potty);
    pilot.Expect([] { return !mother::IsSeated(); }, kLongestVisit, "her to get up");
}

void CalmDown(Pilot& pilot) {
    constexpr float kAtTheFloor = -35;  ///< Degrees; what she throws stays near.
    // Whatever she holds will do, except the baby and the vacuum cleaner; then, or with empty
    // hands, she fetches the telephone.
    if (!mother::Held() || mother::Held<Baby>() || mother::Held<Vacuum>()) {
        Take(pilot, *Required(pilot, Groups::Existing()->FirstOf("Telephone"), "telephone")->Get<Item>());
    }
    pilot.BeginAction("throw " + mother::Held()->Object().name);
    LookRound(pilot, 0, kAtTheFloor);
    Throw(pilot);
}

}  // namespace qh::playtest
