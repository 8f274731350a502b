/*
 * Sweeps up dirt piece by piece, the nearest first, until none is left that she can get to. Floor
 * and fur share one type of dirt and are told apart by whether a Furs is among its parents.
 * IsFloorToVacuum uses the same search as the sweep, so the two agree on what counts.
 */
#include <algorithm>

#include "game/household/characters/Furs.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Vacuum.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Eyes.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Tools.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

enum class Mess { Floor, Fur };

constexpr float kNozzleHeight = 0.1F;  ///< Metres.

Vec3 PlaceOf(const Dirty& dirt) {
    return dirt.GetTransform().Position() + kUp * kNozzleHeight;
}

Ref<Dirty> Nearest(Mess mess) {
    std::vector<Ref<Dirty>> all = FindAll<Dirty>();
    // Sorted first, so that the search stops at the nearest piece that fits and does not ask
    // CanGetNear about those farther off.
    std::ranges::stable_sort(all, {}, [](const Ref<Dirty>& each) { return mother::DistanceTo(PlaceOf(*each)); });
    const auto found = std::ranges::find_if(all, [mess](const Ref<Dirty>& each) {
        const Mess kind = each->Object().GetInParents<Furs>() ? Mess::Fur : Mess::Floor;
        return kind == mess && !each->IsEnding() && CanGetNear(PlaceOf(*each));
    });
    return found != all.end() ? *found : nullptr;
}

void VacuumAll(Pilot& pilot, Mess mess) {
    const Ref<Vacuum> vacuum = Required(pilot, Handiest<Vacuum>(), "vacuum cleaner");
    Take(pilot, *vacuum);
    // Sweeping up is one action, however many pieces there are.
    pilot.BeginAction(mess == Mess::Fur ? "vacuum the fur" : "vacuum the floor");
    // The nozzle is what is drawn lowest, in the middle of what she holds.
    const auto nozzle = [vacuum] {
        const Bounds drawn = eyes::DrawnBox(vacuum->Object());
        // Raised as far as PlaceOf raises the dirt, so that nozzle and target are compared at
        // matching heights.
        return Vec3(drawn.Center().x, drawn.low.y + kNozzleHeight, drawn.Center().z);
    };
    // Asked again after each piece, since she has moved by then. The reference turns empty once
    // the dirt is gone, which ends the work on it.
    while (const Ref<Dirty> dirt = Nearest(mess)) {
        WorkAt(pilot, nozzle, PlaceOf(*dirt), false, [dirt] { return !dirt; });
    }
}

}  // namespace

void VacuumFur(Pilot& pilot) {
    VacuumAll(pilot, Mess::Fur);
}

void VacuumFloor(Pilot& pilot) {
    VacuumAll(pilot, Mess::Floor);
}

bool IsFloorToVacuum() {
    return Nearest(Mess::Floor) && Handiest<Vacuum>();
}

}  // namespace qh::playtest
