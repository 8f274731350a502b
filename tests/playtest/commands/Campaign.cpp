/*
 * Plays day after day in one run, with the lessons and shop visits that fall between them, until
 * enough days are won or one is not. The saved progress decides which day comes next, and the
 * world after each day goes into a hash that is printed at the end, so that two runs can be
 * compared by one value.
 */
#include <limits>

#include <fmt/core.h>

#include "desktop/simulation/Simulation.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "game/days/SavedProgress.h"
#include "game/interface/economy/Wallet.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Report.h"
#include "playtest/commands/StateHash.h"
#include "playtest/play/DayPlay.h"
#include "playtest/play/LaunchLessons.h"
#include "playtest/play/OpenHouse.h"

namespace qh::playtest {
namespace {

constexpr int kDaysPerVideo = 4;
constexpr int kDaysPerShopping = 7;
constexpr int kShopPages = 4;

int Crystals() {
    // Hidden wallets count too, as the one for crystals need not be on the screen. Without one the
    // answer is 0.
    for (const Ref<Wallet>& wallet : FindAll<Wallet>(Hidden::Include)) {
        if (wallet->currency == Wallet::CurrencyType::crystals) {
            return wallet->Amount();
        }
    }
    return 0;
}

void SpendMorning(Pilot& pilot, int day) {
    const SavedProgress::Launch stage = SavedProgress::LaunchStage();
    if (stage == SavedProgress::Launch::First) {
        LearnToMove(pilot);
    } else if (stage == SavedProgress::Launch::Second && day == 2) {
        VisitShop(pilot, 0);
        pilot.Expect([] { return SavedProgress::LaunchStage() == SavedProgress::Launch::Done; }, 1,
                     "its lesson to end");
    } else if (day % kDaysPerShopping == 0) {
        // Every seventh day turns to another page: day 7 opens page 1, day 14 page 2, and day 28
        // is back at page 0.
        VisitShop(pilot, day / kDaysPerShopping % kShopPages);
    }
}

}  // namespace

bool RunCampaign(const Options& options, int days) {
    Simulation run(options.Settings());
    Pilot pilot(run, options.manner);
    StateHash hash;
    int daysWon = 0;
    for (bool goesOn = true; goesOn && daysWon < days;) {
        const Stopwatch stopwatch;
        // A data folder that has been played in is played on.
        const int day = SavedProgress::Day() + 1;
        pilot.BeginChapter(fmt::format("day-{:02}", day));
        DayOutcome outcome;
        try {
            // Launched only once. A day that is not won ends the loop, so this cannot be true a
            // second time.
            if (daysWon == 0) {
                Launch(pilot);
            }
            SpendMorning(pilot, day);
            StartDay(pilot);
            outcome = PlayDay(pilot, options.idle ? Effort::Idle : Effort::Play);
            // Added before the reward is collected, for lost days as well. A Setback thrown
            // earlier skips it.
            hash.AddWorld();
            if (outcome.result == DayOutcome::Result::Won) {
                CollectReward(pilot, day % kDaysPerVideo == 0 ? Reward::Tripled : Reward::Plain);
            }
        } catch (const Setback& setback) {
            outcome.result = DayOutcome::Result::Stuck;
            outcome.trouble = setback.what();
            outcome.setbacks.push_back(setback.about);
            pilot.Shot("stuck");
        }
        PrintDay(day, outcome, stopwatch.Seconds());
        goesOn = outcome.result == DayOutcome::Result::Won;
        daysWon += goesOn ? 1 : 0;
    }

    // Read while the engine still runs, because the wallets belong to its world.
    const int crystals = Crystals();
    hash.Add(crystals);
    // The run is over, so a draw changes nothing; it tells where the random stream has got to.
    hash.Add(Random::Range(0, std::numeric_limits<int>::max()));
    run.GetEngine().Quit();
    const int errors = CountErrors(run);
    PrintLine({{"days", daysWon}, {"crystals", crystals}, {"errors", errors}, {"stateHash", hash.Text()}});
    return daysWon == days && errors == 0;
}

}  // namespace qh::playtest
