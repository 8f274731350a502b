/*
 * Adds a world-space box, built around the centre from half the size, to the frame's floor plan in
 * each Prepare.
 */
#include "engine/render/culling/Zone.h"

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"

namespace qh {

REGISTER_COMPONENT(Zone);

void Zone::Describe(Description<Zone>& zone) {
    zone.Field("size", &Zone::size).Field("center", &Zone::center);
}

void Zone::Prepare(FrameBuilder& frame) const {
    frame.Plan().rooms.push_back(Bounds::Around(center, size * 0.5F).Moved(GetTransform().Matrix()));
}

}  // namespace qh
