#pragma once

#include <optional>

#include "engine/scene/Ref.h"

namespace qh {
class Need;
}

namespace qh::playtest {

/// The seconds that the need's bar shows as left: in its label, or else by its fill at the speed of the need.
std::optional<float> ShownSecondsLeft(const Ref<Need>& need);
/// Whether the need's bar breathes, which it does while the need is low.
bool IsBarPulsing(const Ref<Need>& need);

}  // namespace qh::playtest
