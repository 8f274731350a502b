#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks a trigger volume as running water, which washes hands and items.
class Water : public Component {};

}  // namespace qh
