/*
 * Registers a component without behaviour, which Fire looks for on entering colliders.
 */
#include "game/household/objects/Poker.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Poker);

}  // namespace qh
