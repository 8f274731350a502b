#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks a volume of running water, which washes hands and items.
class Water : public Component {};

/// Marks the milk pot's stream, which fills bottles.
class Milk : public Component {};

/// Marks the kettle's stream, which fills cups.
class BoiledWater : public Component {};

}  // namespace qh
