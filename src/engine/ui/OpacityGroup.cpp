/*
 * Registers the opacity group and describes its two fields under their own names.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(OpacityGroup);

void OpacityGroup::Describe(Description<OpacityGroup>& group) {
    group.Field("opacity", &OpacityGroup::opacity).Field("touchable", &OpacityGroup::touchable);
}

}  // namespace qh
