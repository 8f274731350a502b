/*
 * Registers two marker components, told apart by their type alone.
 */
#include "game/household/characters/Cake.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Cake);
REGISTER_COMPONENT(Table);

}  // namespace qh
