/*
 * Registers the mask component, which adds no fields of its own.
 */
#include "engine/ui/Mask.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Mask);

}  // namespace qh
