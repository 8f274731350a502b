#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks a trigger volume that sends every item entering it back to where that item started.
class AutoPlaceTrigger : public Component {};

}  // namespace qh
