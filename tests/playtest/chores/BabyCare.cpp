/*
 * Tends the baby through the pilot's actions: lays it on furniture and gives it things. The steps
 * act first and then wait for the game's state to show that it worked. GivePacifier and GiveToy
 * fetch something and end in GiveHeldToBaby, which needs it in her hand already.
 */
#include "playtest/chores/BabyCare.h"

#include "game/household/baby/Baby.h"
#include "game/household/baby/ChangingTable.h"
#include "game/household/baby/Cot.h"
#include "game/household/baby/Pacifier.h"
#include "game/household/baby/Toy.h"
#include "game/household/objects/DirtyScript.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/chores/Washing.h"
#include "playtest/skills/Handling.h"

namespace qh::playtest {

void GiveHeldToBaby(Pilot& pilot) {
    constexpr float kLongestPlay = 5;  ///< Seconds.
    const auto isOccupied = [] { return Baby::instance->currItem || Baby::instance->myPacifier->IsSwitchedOn(); };
    pilot.Expect([&] { return !isOccupied(); }, kLongestPlay, "the baby to let go");
    // At its mouth, as a person would.
    const Ref<Baby> baby = Baby::instance;
    Use(pilot, "give " + StillHeld(pilot).Object().name + " to", *baby, baby->Object().Find("Mouth").Get());
    pilot.Expect([] { return !mother::Held(); }, 1, "the baby to take it");
}

void CarryBabyTo(Pilot& pilot, const BabyFurniture& furniture) {
    // Furniture that holds a baby already is left as it is, so a repeated call costs no action.
    if (!furniture.baby) {
        Take(pilot, *Baby::instance);
        Use(pilot, "lay the baby on", furniture);
        pilot.Expect([&furniture] { return furniture.baby && !mother::Held(); }, 1, "the baby to lie there");
    }
}

void LayBabyOnChangingTable(Pilot& pilot) {
    CarryBabyTo(pilot, *Required(pilot, FindFirst<ChangingTable>(), "changing table"));
}

void GivePacifier(Pilot& pilot) {
    // Washing counts as one extra action, worth 8 metres of walking. With both in view, a clean
    // pacifier 9 metres away (8 + 9 = 17) beats a dirty one at 2 metres (8 + 2 + 8 = 18).
    const auto washes = [](const Pacifier& each) { return IsClean(each.Get<DirtyScript>()) ? 0 : 1; };
    const Ref<Pacifier> pacifier = Required(pilot, Handiest<Pacifier>(washes), "pacifier");
    TakeWithCleanHands(pilot, *pacifier);
    WashHeld(pilot, [pacifier] { return IsClean(pacifier->Get<DirtyScript>()); });
    GiveHeldToBaby(pilot);
}

void GiveToy(Pilot& pilot, const Toy& toy) {
    Take(pilot, toy);
    GiveHeldToBaby(pilot);
}

void PutBabyToBed(Pilot& pilot) {
    const Ref<Cot> cot = Required(pilot, FindFirst<Cot>(), "cot");
    // Only being laid down answers the wish, so a baby that is in the cot already is lifted once more.
    Take(pilot, *Baby::instance);
    // This does nothing while the cot still holds a baby, so the lifting must come first.
    CarryBabyTo(pilot, *cot);
}

}  // namespace qh::playtest
