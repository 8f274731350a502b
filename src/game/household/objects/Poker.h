#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks the item that stirs the fire.
class Poker : public Component {};

}  // namespace qh
