#pragma once

#include "playtest/skills/FloorMap.h"
#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Has the left thumb walk her by `offset`, whichever way she faces; no further than that in the coming frame.
void SteerBy(Pilot& pilot, Vec3 offset);

/// Walks to the nearest place that `isGoal` accepts, opening the doors on the way, and turns to `interest` as she gets
/// near. False when there is no way to such a place.
bool WalkTo(Pilot& pilot, const FloorMap::Goal& isGoal, Vec3 interest);
/// Walks to that place, or next to it.
void WalkTo(Pilot& pilot, Vec3 place);

/// Whether any way leads near that point, with the rooms locked as they are.
bool CanGetNear(Vec3 point);

/// Leaves her seat, if she is on one, and waits until the controls are hers.
void GetReady(Pilot& pilot);

}  // namespace qh::playtest
