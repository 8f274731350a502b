#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks an item as a fresh nappy.
class Diaper : public Component {};

}  // namespace qh
