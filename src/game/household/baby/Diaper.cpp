/*
 * Registers a marker component that has neither data nor behaviour.
 */
#include "game/household/baby/Diaper.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Diaper);

}  // namespace qh
