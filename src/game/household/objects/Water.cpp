#include "game/household/objects/Water.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Water);

}  // namespace qh
