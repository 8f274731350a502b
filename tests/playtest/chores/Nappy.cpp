/*
 * Changes the baby's nappy in steps that look at the present state first: take the worn one off on
 * the changing table, bin a used one that she holds, powder a wet baby, then give it a fresh one.
 * A new attempt after a setback therefore goes on with the step that is due.
 */
#include "game/household/baby/Baby.h"
#include "game/household/baby/BabyPowder.h"
#include "game/household/baby/Diaper.h"
#include "game/household/baby/DiaperUsed.h"
#include "game/household/objects/TrashBin.h"
#include "game/player/interfaces/InterfaceProvider.h"
#include "playtest/chores/BabyCare.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Eyes.h"
#include "playtest/skills/Handling.h"

namespace qh::playtest {
namespace {

constexpr float kNappyRadius = 0.2F;  ///< Metres.
constexpr float kFlightTime = 1;      ///< Seconds.

void TakeNappyOff(Pilot& pilot) {
    LayBabyOnChangingTable(pilot);
    // The nappy that comes off is looked for in her hand next, so whatever she holds has to go
    // first.
    EmptyHands(pilot);
    Use(pilot, "take off", *Baby::instance->diaperInterface);
    if (Baby::instance->diaper->IsSwitchedOn()) {
        pilot.Fail("it stays on");
    }
}

}  // namespace

void BinHeldNappy(Pilot& pilot) {
    const Ref<DiaperUsed> nappy = mother::Held<DiaperUsed>();
    const Ref<TrashBin> bin = Required(pilot, FindFirst<TrashBin>(), "bin");
    pilot.BeginAction("throw the nappy into " + bin->Object().name);
    // Into the middle of its opening, as it is drawn.
    const Bounds drawn = eyes::DrawnBox(bin->Object());
    if (drawn.IsEmpty()) {
        pilot.Fail("the bin is drawn nowhere: she cannot see it");
    }
    ThrowAt(pilot, bin->Object(), {drawn.Center().x, drawn.high.y, drawn.Center().z}, kNappyRadius);
    // A nappy that no longer exists counts as binned. A miss is told but is no setback, so
    // ChangeNappy goes on to the powder.
    if (!pilot.WaitUntil([nappy] { return !nappy || nappy->inBin; }, kFlightTime)) {
        pilot.Tell("the nappy has missed the bin");
    }
}

void ChangeNappy(Pilot& pilot) {
    const Ref<Baby> baby = Baby::instance;
    if (baby->diaper->IsSwitchedOn()) {
        TakeNappyOff(pilot);
    }
    if (mother::Held<DiaperUsed>()) {
        BinHeldNappy(pilot);
    }
    if (baby->wet) {
        Take(pilot, *Required(pilot, Handiest<BabyPowder>(), "powder"));
        Use(pilot, "powder", *baby);
        pilot.Expect([baby] { return !baby->wet; }, 1, "the baby to be dry");
    }
    Take(pilot, *Required(pilot, Handiest<Diaper>(), "fresh nappy"));
    GiveHeldToBaby(pilot);
}

}  // namespace qh::playtest
