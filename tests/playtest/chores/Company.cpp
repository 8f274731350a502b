/*
 * Seats her on the dining chair and then waits for the guest to be content; both are looked up
 * before she moves, so a missing one is a setback at the start.
 */
#include "game/household/characters/DiningChair.h"
#include "game/household/characters/Guest.h"
#include "game/player/interfaces/SitPoint.h"
#include "playtest/chores/Choosing.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Handling.h"

namespace qh::playtest {

void SitWithGuest(Pilot& pilot) {
    const Ref<Guest> guest = Required(pilot, FindFirst<Guest>(), "guest");
    const Ref<DiningChair> chair = Required(pilot, FindFirst<DiningChair>(), "dining chair");
    SitOn(pilot, *chair->Object().GetInChildren<SitPoint>());
    pilot.Expect([guest] { return guest->allRight; }, 1, "the guest to be content");
}

}  // namespace qh::playtest
