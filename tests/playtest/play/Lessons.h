#pragma once

#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Whether the current lesson still has something to show.
bool IsLessonRunning();
/// Whether there is one, and she has done its last step.
bool IsLessonDone();

/// Does what the lesson's marker and finger ask for, as a newcomer would. False when they ask for nothing.
bool FollowLesson(Pilot& pilot);

}  // namespace qh::playtest
