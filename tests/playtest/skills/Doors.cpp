/*
 * Shuts an open door near a place she needs to see: it walks her to the side of the door where the
 * place lies and uses a switcher that she can see from there. At most one door is closed per call.
 */
#include "playtest/skills/Doors.h"

#include <cmath>

#include "engine/scene/World.h"
#include "game/player/interfaces/InteractableDoor.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Sight.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

// Metres.
constexpr float kLeafLength = 1.8F;
constexpr float kClearOfLeaf = 2.4F;

constexpr float kDoorSwing = 1;  ///< Seconds.

}  // namespace

bool CloseDoorBefore(Pilot& pilot, Vec3 place) {
    for (const Ref<InteractableDoor>& door : FindAll<InteractableDoor>()) {
        const Transform& hinge = door->Object().Parent()->GetTransform();
        // Measured in the hinge's own axes without height, so the sign of z tells the side of the
        // door. A place 2 m from the hinge is within reach of the leaf, one at 2.5 m is not.
        const Vec3 offset = hinge.DirectionToLocal(Flattened(place - hinge.Position()));
        if (door->closed || glm::length(offset) > kClearOfLeaf) {
            continue;
        }
        // From the side where it lies, or she would have to open the door again.
        WalkTo(pilot, hinge.PointToWorld({kLeafLength / 2, 0, std::copysign(kClearOfLeaf, offset.z)}));
        for (const Ref<Switcher>& face : door->Object().GetAllInChildren<Switcher>()) {
            if (Sight(face->Object()).IsPlainFrom(mother::Eye())) {
                Use(pilot, "close", *face);
                // The leaf must finish swinging before she looks past it.
                pilot.Wait(kDoorSwing);
                return true;
            }
        }
    }
    return false;
}

}  // namespace qh::playtest
