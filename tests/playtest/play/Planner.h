#pragma once

#include <set>
#include <string_view>

#include "engine/scene/Ref.h"
#include "playtest/play/WhatIsWanted.h"
#include "playtest/skills/Pilot.h"

namespace qh::playtest {

struct Errand;

/// Decides what a practised person would do next in a day: first what would lose the day, then whatever else the
/// baby's mood leaves time for, and otherwise the baby's wish.
class Planner {
public:
    explicit Planner(Pilot& player) : pilot(player) {}

    /// Does one chore, or waits a moment when there is none. A lesson's need is met whatever it costs the baby.
    void DoNextChore(bool isLessonRunning);

private:
    float SecondsFor(int actions) const;
    /// The seconds that she can spend on other things and still meet every wish in time.
    float Leisure() const;
    /// What the needs that must not run out will cost her before the day is over.
    float SecondsOfDuties() const;
    float SecondsToWin() const;
    /// The errand whose need would run out, to her harm, if she put it off for `delay` seconds. None is more pressing
    /// than a baby whose mood runs out sooner.
    const Errand* PressingErrand(float delay) const;
    const Errand* WelcomeErrand(float leisure) const;
    void RunWhileThereIsTime(const Errand& errand);
    void Fulfil(ShownWish wish);

    Pilot& pilot;
    int wishesToCome = -1;                      ///< As the timer's row showed them when she last planned.
    std::set<const Errand*> doneSinceLastWish;  ///< Or demands that keep coming would keep her from the baby.
};

}  // namespace qh::playtest
