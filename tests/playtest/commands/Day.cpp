/*
 * Plays a range of days, each in a new Simulation whose saved progress is set to that day, and
 * prints one line for each. A Setback becomes a stuck outcome, so it ends its own day and not the
 * range.
 */
#include <fmt/core.h>

#include "desktop/simulation/Simulation.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Report.h"
#include "playtest/play/DayPlay.h"
#include "playtest/play/OpenHouse.h"

namespace qh::playtest {
namespace {

bool RunDay(const Options& options, int day) {
    const Stopwatch stopwatch;
    Simulation run(options.Settings());
    Pilot pilot(run, options.manner);
    pilot.BeginChapter(fmt::format("day-{:02}", day));

    DayOutcome outcome;
    try {
        WriteProgress(day);
        Launch(pilot);
        StartDay(pilot);
        outcome = PlayDay(pilot, options.idle ? Effort::Idle : Effort::Play);
        // The run goes on past the day's end, so that the way out of a won or lost day is tried
        // too.
        if (outcome.result == DayOutcome::Result::Won) {
            CollectReward(pilot);
        } else if (outcome.result == DayOutcome::Result::Lost) {
            GiveUp(pilot);
        }
    } catch (const Setback& setback) {
        outcome.result = DayOutcome::Result::Stuck;
        outcome.trouble = setback.what();
        outcome.setbacks.push_back(setback.about);
        pilot.Shot("stuck");
    }
    run.GetEngine().Quit();
    PrintDay(day, outcome, stopwatch.Seconds());
    return outcome.result == DayOutcome::Result::Won && CountErrors(run) == 0;
}

}  // namespace

bool RunDays(const Options& options, int first, int last) {
    bool allWon = true;
    for (int day = first; day <= last; ++day) {
        // Unlike &&, this still calls RunDay after a day that was not won.
        allWon &= RunDay(options, day);
    }
    return allWon;
}

}  // namespace qh::playtest
