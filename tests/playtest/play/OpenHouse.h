#pragma once

#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Writes the save of someone who is past the first launch and has come to that day (from 1), with the first two days
/// unswapped. The only thing that the test player does without touching the screen; it comes before `Launch`.
void WriteProgress(int day);

/// Starts the game at its logo and gets through the policy, the age gate and any notice into the open house.
void Launch(Pilot& pilot);

/// Opens the start panel, and leaves it open.
void OpenStartPanel(Pilot& pilot);
/// From the open house or its start panel into the next day.
void StartDay(Pilot& pilot);

enum class Reward { Plain, Tripled };

/// From a won day, over its reward, back into the open house.
void CollectReward(Pilot& pilot, Reward reward = Reward::Plain);
/// From a lost day back into the open house.
void GiveUp(Pilot& pilot);

}  // namespace qh::playtest
