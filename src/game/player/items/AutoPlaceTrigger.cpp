#include "game/player/items/AutoPlaceTrigger.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(AutoPlaceTrigger);

}  // namespace qh
