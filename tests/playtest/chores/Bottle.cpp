/*
 * Prepares a bottle and gives it to the baby: picks the one that is least work, fills it from the
 * milk pot, fits a teat, washes it and hands it over. Steps that are done already are skipped, so
 * a new attempt goes on from the state the bottle is in.
 */
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/BottlePacifier.h"
#include "game/household/objects/DirtyScript.h"
#include "game/household/objects/Milkpot.h"
#include "playtest/chores/BabyCare.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/chores/Pouring.h"
#include "playtest/chores/Washing.h"
#include "playtest/skills/Handling.h"

namespace qh::playtest {
namespace {

bool IsFull(const BabyBottle& bottle) {
    return bottle.withFood && bottle.withWater;
}

int StepsLeft(const BabyBottle& bottle) {
    return (IsFull(bottle) ? 0 : 1) + (bottle.WithPacifier() ? 0 : 1);
}

}  // namespace

void GiveBottle(Pilot& pilot) {
    const Ref<BabyBottle> bottle = Required(pilot, Handiest<BabyBottle>(StepsLeft), "bottle");
    TakeWithCleanHands(pilot, *bottle);
    FillHeld(pilot, *Required(pilot, FindFirst<Milkpot>(), "milk pot"), [bottle] { return IsFull(*bottle); });
    if (!bottle->WithPacifier()) {
        Use(pilot, "fit", *Required(pilot, Handiest<BottlePacifier>(), "teat"));
        pilot.Expect([bottle] { return bottle->WithPacifier(); }, 1, "the teat to go on");
    }
    // Washing waits until the teat is on, because the condition reads the teat's dirt too, through
    // the bottle.
    WashHeld(pilot, [bottle] { return IsClean(bottle->ds) && IsClean(bottle->pacifier->ds); });
    if (!bottle->IsAppropriateForUse()) {
        pilot.Fail("the bottle has spilled");
    }
    GiveHeldToBaby(pilot);
}

}  // namespace qh::playtest
