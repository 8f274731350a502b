#pragma once

#include "engine/scene/Component.h"
#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Takes something that the baby will only accept clean. Hands that would soil it again are washed first.
void TakeWithCleanHands(Pilot& pilot, const Component& item);

/// Holds what she has under the nearest tap until `isClean`.
void WashHeld(Pilot& pilot, const std::function<bool()>& isClean);

}  // namespace qh::playtest
