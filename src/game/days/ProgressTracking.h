#pragma once

#include <string>

#include "engine/scene/Routine.h"

/// The analytics events that follow the player's progress.
namespace qh::ProgressTracking {

/// Sends an event whose one parameter is the day counter.
void SendDayEvent(const std::string& name);
/// Reports each whole day since the first run, at the first call on or after it.
void TrackRetantion();
/// Reports the first ten wins and the round numbers after them.
void TrackLevelUp(int day);
/// Reports once whether the first two days are swapped.
Routine SendDaySeuenceTypeEvent(int sequenceType);

}  // namespace qh::ProgressTracking
