#pragma once

#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Looks around and walks, as the first launch teaches, until the start button is shown.
void LearnToMove(Pilot& pilot);

/// Opens the shop, buys a look from that page (from 0) if she can afford one, and leaves again.
void VisitShop(Pilot& pilot, int page);

/// Opens the shop, buys every look of that page and wears the one in that slot (from 0), and leaves again.
void WearLook(Pilot& pilot, int page, int slot);

}  // namespace qh::playtest
