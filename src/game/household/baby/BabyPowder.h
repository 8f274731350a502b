#pragma once

#include "game/household/baby/PowderPuff.h"

namespace qh {

/// Dries the baby while its nappy is off.
class BabyPowder : public PowderPuff {};

}  // namespace qh
