#pragma once

#include <optional>

#include "engine/scene/Ref.h"
#include "playtest/skills/Pilot.h"

namespace qh {
class Need;
}

namespace qh::playtest {

/// The seconds that the need's bar shows as left: in its label, or else by its fill at the speed of the need.
std::optional<float> ShownSecondsLeft(const Ref<Need>& need);
/// Whether the need's bar breathes, which it does while the need is low.
bool IsBarPulsing(const Ref<Need>& need);
/// The share of the need's bar that its fill covers now. None while the bar is not drawn.
std::optional<float> ShownLevel(const Ref<Need>& need);
/// The same once it has stopped sliding, as she watches it. None while the bar
/// is not drawn.
std::optional<float> SettledLevel(Pilot& pilot, const Ref<Need>& need);

}  // namespace qh::playtest
