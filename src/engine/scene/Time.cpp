/*
 * Banks each frame's clamped, scaled time and pays it out in fixed physics steps: 0.05 s pending
 * gives two and leaves about 0.01 s.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace qh {

void Time::BeginFrame(float seconds) {
    realDelta = std::clamp(seconds, 0.0F, kLongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    unsimulated += delta;
    ++frameNumber;
}

bool Time::BeginPhysicsStep() {
    // The call that finds too little time also clears the flag, which returns `Delta` to the
    // frame's length.
    inPhysicsStep = unsimulated >= kPhysicsStep;
    if (inPhysicsStep) {
        unsimulated -= kPhysicsStep;
    }
    return inPhysicsStep;
}

}  // namespace qh
