#pragma once

#include "playtest/skills/Pilot.h"

namespace qh {
class BabyFurniture;
}

namespace qh::playtest {

/// Gives the baby what she holds, as soon as it has let go of the last thing.
void GiveHeldToBaby(Pilot& pilot);

/// Fetches the baby and puts it there, unless it is there already.
void CarryBabyTo(Pilot& pilot, const BabyFurniture& furniture);
/// The same to the house's changing table; a setback when there is none.
void LayBabyOnChangingTable(Pilot& pilot);

}  // namespace qh::playtest
