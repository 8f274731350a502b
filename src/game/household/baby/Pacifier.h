#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks an item as a pacifier.
class Pacifier : public Component {};

}  // namespace qh
