/*
 * Uses a pot until the held vessel is full and gives up after three uses; a full vessel costs
 * none.
 */
#include "playtest/chores/Pouring.h"

#include "game/household/objects/Dispenser.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "playtest/skills/Handling.h"

namespace qh::playtest {

void FillHeld(Pilot& pilot, const Dispenser& pot, const std::function<bool()>& isFull) {
    constexpr int kMostTries = 3;
    for (int tries = 0; !isFull(); ++tries) {
        if (tries == kMostTries) {
            pilot.Fail("it does not fill");
        }
        // Switching on spends a try too, which leaves two for pouring.
        Use(pilot, pot.isOn ? "pour from" : "switch on", *pot.Object().GetInChildren<AbilityInterfaceApplyItem>());
    }
}

}  // namespace qh::playtest
