/*
 * Starts the clip once, on the first frame, so changing TurnFanOn later has no effect; a fan that
 * is on needs a ClipPlayer on its object.
 */
#include "game/household/objects/PlayCeilingFanAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(PlayCeilingFanAnimation);

void PlayCeilingFanAnimation::Describe(Description<PlayCeilingFanAnimation>& fan) {
    fan.Field("TurnFanOn", &PlayCeilingFanAnimation::TurnFanOn);
}

void PlayCeilingFanAnimation::FirstFrame() {
    if (TurnFanOn) {
        Get<ClipPlayer>()->Play("CeilingFanRotate");
    }
}

}  // namespace qh
