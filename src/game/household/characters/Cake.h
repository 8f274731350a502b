#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks an item that fits the main dish.
class Cake : public Component {};

/// Marks the dining table.
class Table : public Component {};

}  // namespace qh
