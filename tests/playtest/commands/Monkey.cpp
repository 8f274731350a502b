#include "playtest/monkey/Monkey.h"

#include <fmt/core.h>

#include "desktop/simulation/Simulation.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Time.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Report.h"
#include "playtest/monkey/Freedom.h"
#include "playtest/play/Days.h"
#include "playtest/play/OpenHouse.h"

namespace qh::playtest {
namespace {

constexpr int kDaysPastTheList = 5;  ///< Repeats, which count on in their labels and doors.
constexpr float kIsFirstLaunch = 0.1F;
constexpr float kLeavesBetweenRounds = 0.3F;

// Seconds.
constexpr double kMinute = 60;
constexpr float kShortestRound = 15;
constexpr float kLongestRound = 90;

/// A run that keeps count across relaunches.
class CountingRun : public Simulation {
public:
    using Simulation::Simulation;

    double Seconds() const { return seconds; }
    /// Each notice is told on the standard error as it is counted, so this is asked once.
    int Errors() const { return earlierErrors + CountErrors(*this); }

private:
    void FrameEnded() override { seconds += Time::RealDelta(); }
    void RunEnding() override { earlierErrors += CountErrors(*this); }

    double seconds = 0;
    int earlierErrors = 0;
};

/// A later move might free her by luck, so she is checked after every round rather than only at the end.
void PlayRounds(CountingRun& run, Pilot& pilot, Dice& dice, double seconds) {
    Monkey monkey(pilot, dice);
    while (run.Seconds() < seconds) {
        monkey.ChangeMood();
        const double roundEnd = std::min(run.Seconds() + dice.Range(kShortestRound, kLongestRound), seconds);
        while (run.Seconds() < roundEnd) {
            monkey.Move();
        }
        monkey.CalmDown();
        ShowSheCanMove(pilot);
        if (dice.Chance(kLeavesBetweenRounds)) {
            ShowSheCanLeave(pilot);
        }
    }
    ShowSheCanLeave(pilot);
}

}  // namespace

bool RunMonkey(const Options& options, double minutes) {
    const Stopwatch stopwatch;
    CountingRun run(options.Settings());
    Pilot pilot(run, options.manner);
    pilot.BeginChapter("monkey");
    // Not the seed itself, or the monkey would roll the same numbers as the game.
    Dice dice(~options.seed);
    int day = 1;
    if (!dice.Chance(kIsFirstLaunch)) {
        const int lastDay = static_cast<int>(DayFiles().size()) + kDaysPastTheList;
        day = dice.Range(1, lastDay + 1);
        WriteProgress(day);
    }
    Scenes::Current().Load(0);

    bool stuck = false;
    try {
        PlayRounds(run, pilot, dice, minutes * kMinute);
    } catch (const Setback& setback) {
        stuck = true;
        fmt::print(stderr, "playtest: stuck after {:.1f} s, {}\n", run.Seconds(), setback.what());
        pilot.Shot("stuck");
    }
    run.GetEngine().Quit();
    const int errors = run.Errors();
    PrintLine({
        {"day", day},
        {"errors", errors},
        {"stuck", stuck},
        {"gameSeconds", run.Seconds()},
        {"wallSeconds", stopwatch.Seconds()},
    });
    return !stuck && errors == 0;
}

}  // namespace qh::playtest
