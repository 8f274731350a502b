#pragma once

#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Degrees to the right and up that lead from one direction to the other.
Vec2 TurnBetween(Vec3 from, Vec3 to);

/// Has the right thumb make up part of that turn in the coming frame, at a person's pace.
void SwipeToward(Pilot& pilot, Vec2 degrees);
/// The same, to bring `point` into the middle of the view.
void SwipeToward(Pilot& pilot, Vec3 point);

/// Turns until the view rests on `point`, or as near as her neck allows.
void LookAt(Pilot& pilot, Vec3 point);
/// The same, to a direction given in degrees to the right of her heading and above the horizon.
void LookRound(Pilot& pilot, float right, float above);

}  // namespace qh::playtest
