#pragma once

#include "playtest/skills/Pilot.h"

/// Finding the way back to the game from wherever it has been left. What cannot be done is a `Setback`.
namespace qh::playtest {

/// Whether the game runs, with nothing in front of its controls and no load or end of the day under way.
bool HasControls();
/// Closes panels, watches videos and waits for loads until she has the controls.
void RegainControls(Pilot& pilot);

/// Shows that, with no finger down, she stands still and hears the game, and that she can look around and walk.
void ShowSheCanMove(Pilot& pilot);
/// Leaves the day or the challenge, and shows that the open house offers the next day.
void ShowSheCanLeave(Pilot& pilot);

}  // namespace qh::playtest
