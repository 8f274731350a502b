/*
 * Registers the `Feeder` component, which has no fields or behaviour.
 */
#include "game/household/legacy/Feeder.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Feeder);

}  // namespace qh
