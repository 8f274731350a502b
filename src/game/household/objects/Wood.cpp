/*
 * Registers the log marker, which adds no data of its own.
 */
#include "game/household/objects/Wood.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Wood);

}  // namespace qh
