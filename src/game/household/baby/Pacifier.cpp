/*
 * Registers a marker component that has neither data nor behaviour.
 */
#include "game/household/baby/Pacifier.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Pacifier);

}  // namespace qh
