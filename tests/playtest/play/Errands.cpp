/*
 * Keeps the table of household chores that lie outside the baby's wishes, and the tests that tell
 * when each is due. A row joins a need, a test, the chore itself and its cost in actions. The
 * tests read the live state of the running day, so a task manager must exist when they are called.
 * A need can be absent from a day, which is why they check for it before reading its fields.
 */
#include "playtest/play/Errands.h"

#include <array>

#include "game/household/characters/DogDish.h"
#include "game/household/characters/Furs.h"
#include "game/household/characters/Guest.h"
#include "game/household/characters/MainDish.h"
#include "game/household/needs/GuestMood.h"
#include "game/household/needs/HusbandMood.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomPep.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/NeedForDogFood.h"
#include "game/household/needs/NeedForFire.h"
#include "game/household/needs/NeedForHygien.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/needs/NeedForSleep.h"
#include "game/household/tasks/TaskManager.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/NeedBars.h"

namespace qh::playtest {
namespace {

template <class T>
Ref<T> Todays() {
    return TaskManager::Existing()->GetNeed<T>();
}

// Converts the concrete need to the base type, so that lookups for different needs fit the one
// function pointer type in Errand.
template <class T>
Ref<Need> NeedOf() {
    return Todays<T>();
}

Ref<Need> NoNeed() {
    return nullptr;
}

template <class T>
bool IsLow() {
    return Todays<T>() && IsBarPulsing(Todays<T>());
}

bool IsHusbandAngry() {
    return Todays<HusbandMood>() && Todays<HusbandMood>()->husbandAngry;
}

bool IsFireOut() {
    return Todays<NeedForFire>() && !Todays<NeedForFire>()->allRight;
}

bool IsDogHungry() {
    const Ref<NeedForDogFood> need = Todays<NeedForDogFood>();
    // The order of the checks matters: the dish is looked up and read only once the day is known
    // to have this need and it is active.
    return need && need->active && !FindFirst<DogDish>()->food;
}

bool IsCarpetInTheWay() {
    const Ref<NeedForSleep> need = Todays<NeedForSleep>();
    return need && need->active && !need->allRight && FindFirst<Furs>();
}

/// The guest who is waiting for something, or none.
Ref<Guest> WaitingGuest() {
    // Searches for a guest only on a day with a guest's mood; otherwise the result is empty and
    // both guest errands stay idle.
    const Ref<Guest> guest = Todays<GuestMood>() ? FindFirst<Guest>() : nullptr;
    return guest && !guest->allRight ? guest : nullptr;
}

bool WantsCake() {
    // Type 0 leads to cake and any other type to company, so one guest cannot call for both. Once
    // there is food on the dish, a guest of type 0 calls for neither.
    return WaitingGuest() && WaitingGuest()->behaviourType == 0 && !FindFirst<MainDish>()->food;
}

bool WantsCompany() {
    return WaitingGuest() && WaitingGuest()->behaviourType != 0;
}

/// A log lasts twice as long as a poked fire, which will do for the day's last wish.
void TendFire(Pilot& pilot) {
    const Task& task = *TaskManager::Existing()->currentTask;
    if (task.currentWish == task.wishes.back()) {
        PokeFire(pilot);
    } else {
        AddLog(pilot);
    }
}

// Rows with four values leave hampersHer false. The guest's mood has two rows, told apart by their
// tests, and vacuuming the floor uses NoNeed because it serves none.
constexpr std::array kErrands{
    Errand{NeedOf<MomHungry>, IsLow<MomHungry>, Eat, 2, true},
    Errand{NeedOf<MomPep>, IsLow<MomPep>, DrinkCoffee, 7, true},
    Errand{NeedOf<NeedForPee>, IsLow<NeedForPee>, UseToilet, 7},
    Errand{NeedOf<NeedForHygien>, IsLow<NeedForHygien>, WashHands, 3},
    Errand{NeedOf<MomStress>, IsLow<MomStress>, CalmDown, 3},
    Errand{NeedOf<HusbandMood>, IsHusbandAngry, ServeCoffee, 7},
    Errand{NeedOf<NeedForFire>, IsFireOut, TendFire, 6},
    Errand{NeedOf<NeedForDogFood>, IsDogHungry, FeedDog, 6},
    Errand{NeedOf<NeedForSleep>, IsCarpetInTheWay, VacuumFur, 7},
    Errand{NeedOf<GuestMood>, WantsCake, ServeCake, 5},
    Errand{NeedOf<GuestMood>, WantsCompany, SitWithGuest, 5},
    Errand{NoNeed, IsFloorToVacuum, VacuumFloor, 10},
};

}  // namespace

// The view stays valid for the whole run, since the table is a constant with static lifetime.
std::span<const Errand> Errands() {
    return kErrands;
}

}  // namespace qh::playtest
