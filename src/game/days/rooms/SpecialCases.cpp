/*
 * Reveals objects in the house according to the day counter, once per scene start. FirstFrame
 * starts a routine that reads GameState a frame later and stops there if a day is being played.
 * Nothing is switched off here, so objects whose day has not come must already be hidden.
 */
#include "game/days/rooms/SpecialCases.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/days/GameState.h"

namespace qh {
namespace {

// The day counters from which each is there.
constexpr int kFoodFrom = 5;
constexpr int kHusbandFrom = 7;
constexpr int kDogFrom = 32;
constexpr int kGuestFrom = 41;

}  // namespace

REGISTER_COMPONENT(SpecialCases);

void SpecialCases::Describe(Description<SpecialCases>& cases) {
    cases.Field("food", &SpecialCases::food)
        .Field("husband", &SpecialCases::husband)
        .Field("dog", &SpecialCases::dog)
        .Field("dogFood", &SpecialCases::dogFood)
        .Field("guest", &SpecialCases::guest);
}

void SpecialCases::FirstFrame() {
    StartRoutine(ShowIntroduced());
}

Routine SpecialCases::ShowIntroduced() {
    // The extra frame gives other components their first frame before GameState is read.
    co_await NextFrame();
    const int day = GameState::Instance().currentTask;
    Log::Error("{} {}", day, GameState::InDay() ? "Game" : "Menu");
    if (GameState::InDay()) {
        co_return;
    }
    const auto showFrom = [day](int firstDay, Ref<SceneObject> object) {
        // A reference may be left unset. On day 32 food, husband, dog and dogFood appear, while
        // guest waits for day 41.
        if (object && day >= firstDay) {
            object->SetActive(true);
        }
    };
    showFrom(kFoodFrom, food);
    showFrom(kHusbandFrom, husband);
    showFrom(kDogFrom, dog);
    showFrom(kDogFrom, dogFood);
    showFrom(kGuestFrom, guest);
}

}  // namespace qh
