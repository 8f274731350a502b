/*
 * Registers AbilityTakeBaby, whose behaviour is inline in its header.
 */
#include "game/player/legacy/AbilityTakeBaby.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(AbilityTakeBaby);

}  // namespace qh
