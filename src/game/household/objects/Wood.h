#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks a log for the fire.
class Wood : public Component {};

}  // namespace qh
