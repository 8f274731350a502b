#pragma once

#include "playtest/skills/Pilot.h"

namespace qh {
class Dispenser;
}

namespace qh::playtest {

/// Switches the pot on, and holds her vessel under it until `isFull`.
void FillHeld(Pilot& pilot, const Dispenser& pot, const std::function<bool()>& isFull);

}  // namespace qh::playtest
