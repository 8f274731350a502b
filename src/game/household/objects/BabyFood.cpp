/*
 * Registers the formula as a component; its behaviour is all inherited.
 */
#include "game/household/objects/BabyFood.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(BabyFood);

}  // namespace qh
