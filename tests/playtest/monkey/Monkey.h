#pragma once

#include "playtest/monkey/Flailing.h"
#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Plays without a plan: wild touches and mishaps of the window and the ads, between stretches of real chores that
/// take the game into states that chance alone would never reach.
class Monkey {
public:
    Monkey(Pilot& player, Dice& randomness) : pilot(player), dice(randomness), flailing(randomness) {}

    /// Chooses how wild it is from now on.
    void ChangeMood();
    /// Does one thing, for a few seconds at most.
    void Move();
    /// Takes its fingers off the screen.
    void CalmDown();

private:
    void RunAntic();
    void RunDeed();
    /// Runs `skill` until it ends or fails, she loses the controls or the monkey its patience.
    void Try(float patience, const std::function<void()>& skill);

    // Antics.
    void Flail();
    void PressButtons();
    void Stall();
    void LoseFocus();
    void Resize();
    void UpsetAds();
    void Relaunch();

    // Deeds.
    void UseAnything();
    void ThrowAnywhere();
    void DoAnyChore();
    void PlayProperly();
    void LeavePanel();

    Pilot& pilot;
    Dice& dice;
    Flailing flailing;
    float wildness = 0;  ///< The probability that a move is an antic.
};

}  // namespace qh::playtest
