/*
 * Registers the powder as a component; its behaviour comes from PowderPuff.
 */
#include "game/household/baby/BabyPowder.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(BabyPowder);

}  // namespace qh
