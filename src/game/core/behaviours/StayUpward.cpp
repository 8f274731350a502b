/*
 * Resets the world rotation each frame, which cancels any turn inherited from the parent.
 */
#include "game/core/behaviours/StayUpward.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(StayUpward);

void StayUpward::Frame() {
    GetTransform().SetRotation(kNoRotation);
}

}  // namespace qh
