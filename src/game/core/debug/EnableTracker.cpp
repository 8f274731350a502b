/*
 * Writes the object's path to the log at each of the three lifecycle calls. The entries use the
 * error level although they report no failure.
 */
#include "game/core/debug/EnableTracker.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"

namespace qh {

REGISTER_COMPONENT(EnableTracker);

void EnableTracker::Enabled() {
    Log::Error("Enabled {}", Object().Path());
}

void EnableTracker::Disabled() {
    Log::Error("Disabled {}", Object().Path());
}

void EnableTracker::Destroyed() {
    Log::Error("Destroy {}", Object().Path());
}

}  // namespace qh
