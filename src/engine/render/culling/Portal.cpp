/*
 * Adds an opening to the frame's floor plan in each Prepare, unless the door still stands in the
 * pose that Created recorded.
 */
#include "engine/render/culling/Portal.h"

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"

namespace qh {
namespace {

constexpr float kAjarDistance = 0.005F;  ///< Metres.
constexpr float kAjarAngle = 0.5F;       ///< Degrees.

}  // namespace

REGISTER_COMPONENT(Portal);

void Portal::Describe(Description<Portal>& portal) {
    portal.Field("size", &Portal::size).Field("center", &Portal::center).Field("door", &Portal::door);
}

void Portal::Created() {
    if (door) {
        shutPosition = door->Position();
        shutRotation = door->Rotation();
    }
}

void Portal::Prepare(FrameBuilder& frame) const {
    if (!IsShut()) {
        frame.Plan().openings.push_back({GetTransform().PointToWorld(center), GetTransform().Rotation(), size});
    }
}

// Without a door, or while the door's object is inactive, the opening is open. Both limits must
// hold: a door moved by 0.001 m but turned by 0.6 degrees is open.
bool Portal::IsShut() const {
    return door && door->Object().IsActive() && glm::distance(door->Position(), shutPosition) < kAjarDistance &&
           Angle(door->Rotation(), shutRotation) < kAjarAngle;
}

}  // namespace qh
