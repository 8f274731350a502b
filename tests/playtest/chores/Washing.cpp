/*
 * Washes hands, or the thing that is held, under the nearest tap that can be reached. Both ways
 * share one loop, which turns the tap on and applies the basin's water until the caller's own test
 * says clean, and fails the pilot after a few tries. Hygiene is looked up afresh from the day's
 * tasks, and a day without that need never asks for hands to be washed before taking something.
 */
#include "playtest/chores/Washing.h"

#include <algorithm>

#include "game/household/needs/NeedForHygien.h"
#include "game/household/objects/DirtyScript.h"
#include "game/household/objects/Washbasin.h"
#include "game/household/objects/Water.h"
#include "game/household/tasks/TaskManager.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/NeedBars.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

constexpr float kDirtyHands = 0.12F;  ///< The level of hygiene at which they are, or very nearly.
constexpr float kSoiling = 0.301F;    ///< Of the need's speed, for each dirty thing that she takes.
constexpr float kCleanHands = 0.6F;
constexpr int kMostDocks = 3;

Ref<NeedForHygien> Hygiene() {
    const Ref<TaskManager> day = TaskManager::Existing();
    return day ? day->GetNeed<NeedForHygien>() : nullptr;
}

Ref<Washbasin> NearestBasin() {
    std::vector<Ref<Washbasin>> basins = FindAll<Washbasin>();
    // Sorted by distance first, so that the first basin she can get near is also the nearest such
    // one.
    std::ranges::stable_sort(basins, {},
                             [](const auto& each) { return mother::DistanceTo(each->targetPos->Position()); });
    const auto found = std::ranges::find_if(
        basins, [](const auto& each) { return CanGetNear(each->targetPos->Position() + kUp * mother::Eye().y); });
    return found != basins.end() ? *found : nullptr;
}

/// The tap and the water are parts of the same piece of furniture as the basin.
template <class Part>
Ref<Part> PartNear(const SceneObject& object) {
    // Looks below the object, then below its parent, and so on up. The result is null only when
    // the root has been searched too.
    const Ref<Part> part = object.GetInChildren<Part>();
    return part || !object.Parent() ? part : PartNear<Part>(*object.Parent());
}

void HoldUnderTap(Pilot& pilot, std::string_view verb, const std::function<bool()>& isClean) {
    const Ref<Washbasin> basin = Required(pilot, NearestBasin(), "washbasin");
    SwitchOn(pilot, *PartNear<Switcher>(basin->Object()));
    for (int docks = 0; docks < kMostDocks; ++docks) {
        // Used before the first test, so even clean hands dock once.
        Use(pilot, verb, *PartNear<AbilityInterfaceApplyItem>(basin->water->Object()));
        if (isClean()) {
            return;
        }
    }
    pilot.Fail("it does not come clean");
}

}  // namespace

void WashHands(Pilot& pilot) {
    EmptyHands(pilot);
    // A level that cannot be read counts as 1, which is above 0.6 and so clean.
    const auto isClean = [&pilot] { return !Hygiene() || SettledLevel(pilot, Hygiene()).value_or(1) > kCleanHands; };
    HoldUnderTap(pilot, "wash her hands in", isClean);
}

void TakeWithCleanHands(Pilot& pilot, const Component& item) {
    // Washing lets the game run on, so the item is held by a Ref meanwhile.
    const Ref<const Component> kept = item;
    if (const Ref<NeedForHygien> hygiene = Hygiene()) {
        const bool soils = mother::Held() != item.Get<Item>() && !IsClean(item.Get<DirtyScript>());
        const float level = ShownLevel(hygiene).value_or(1);
        // Looks ahead to the level after the taking. At a speed of 1, a dirty thing taken at 0.4
        // would leave 0.099, so she washes first; at 0.5 it leaves 0.199 and she takes it at once.
        if (level - (soils ? hygiene->speed * kSoiling : 0) <= kDirtyHands) {
            WashHands(pilot);
        }
    }
    Take(pilot, *kept);
}

void WashHeld(Pilot& pilot, const std::function<bool()>& isClean) {
    if (!isClean()) {
        HoldUnderTap(pilot, "wash " + mother::Held()->Object().name + " in", isClean);
    }
}

}  // namespace qh::playtest
