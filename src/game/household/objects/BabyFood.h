#pragma once

#include "game/household/baby/PowderPuff.h"

namespace qh {

/// The formula, which is shaken into an open bottle.
class BabyFood : public PowderPuff {};

}  // namespace qh
