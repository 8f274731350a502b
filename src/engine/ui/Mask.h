#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// What hangs below its object is seen and touched only inside that object's box.
class Mask : public Component {};

}  // namespace qh
