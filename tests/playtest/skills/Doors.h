#pragma once

#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Closes the open door whose leaf may hide that place. False when there is none.
bool CloseDoorBefore(Pilot& pilot, Vec3 place);

}  // namespace qh::playtest
