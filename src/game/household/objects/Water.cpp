/*
 * Registers the three stream markers, which add no data of their own.
 */
#include "game/household/objects/Water.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Water);
REGISTER_COMPONENT(Milk);
REGISTER_COMPONENT(BoiledWater);

}  // namespace qh
