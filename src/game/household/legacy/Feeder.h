#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Marks a place where somebody is fed.
class Feeder : public Component {};

}  // namespace qh
