/*
 * Plays each place in the game that offers a video, with each way the video can end, and checks
 * that the reward, the reports, the time scale and the sound come out right. Ask plays up to the
 * request, and Grants turns whatever the placement gives into a count. One test body runs for all
 * pairs, so a new placement needs a case in both switches, a name and an entry in the list of
 * parameters.
 */
#include "engine/audio/SoundListener.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/days/GameState.h"
#include "game/days/MainFixture.h"
#include "game/household/baby/Baby.h"
#include "game/interface/hud/FlyingText.h"

namespace qh {
namespace {

// Order matters: everything from OpenHouse on is treated as skippable, and the name tables below
// are indexed by these values.
enum class Placement { Triple, Continue, Skip, Booster, Crystals, Key, OpenHouse, Baby };
enum class Outcome { Watched, ClosedEarly, NotLoaded, NotDisplayed };

constexpr std::array kPlacementNames{"Triple", "Continue", "Skip", "Booster", "Crystals", "Key", "OpenHouse", "Baby"};
constexpr std::array kOutcomeNames{"Watched", "ClosedEarly", "NotLoaded", "NotDisplayed"};

class Placements : public MainFixture, public testing::WithParamInterface<std::tuple<Placement, Outcome>> {
protected:
    /// Plays up to the touch that asks for the video.
    void Ask(Placement placement) {
        switch (placement) {
            case Placement::Triple:
                StartDay();
                EventManager::Instance().TriggerEvent(Events::kTaskCompleted);
                run.StepSeconds(1.2F);
                return Tap("BtnTriple");
            case Placement::Continue:
                StartDay();
                LoseDay();
                return Tap("GameOverMenu/BtnContinue");
            case Placement::Skip:
                StartDay();
                // With no continue left, the lost day offers to skip it instead.
                Store::SetInt("CanContinue", 0);
                LoseDay();
                return Tap("BtnSkipDay");
            case Placement::Booster:
                Tap("BtnStart");
                return Tap("BoosterCard1/BtnBoosterVideo");
            case Placement::Crystals:
                Tap("BtnCrystals");
                return Tap("BtnFreeCrystals");
            case Placement::Key:
                Tap("BtnChallenges");
                return Tap("BtnKeyVideo");
            case Placement::OpenHouse:
                // 480 frames of a quarter second make two minutes of play before the pacifier is
                // used.
                run.Step(480, 0.25F);
                return Use("PacifierSpot1/Pacifier");
            case Placement::Baby:
                // Its third emotion brings the video.
                FindFirst<Baby>()->CheckWish();
                FindFirst<Baby>()->CheckWish();
                WalkAhead();
                Use("PacifierSpot1/Pacifier");
                run.StepSeconds(1);
                return Use("Baby/Head");
        }
    }

    /// How many times the placement has given what it promises.
    double Grants(Placement placement) const {
        switch (placement) {
            case Placement::Triple:
                // Dividing by the size of one reward makes a partial or doubled one differ from 0
                // and 1: 50 crystals here would give a third.
                return Crystals() / 150.0;
            case Placement::Continue:
                // A lost day is marked completed, and continuing takes that mark away.
                return TaskManager::Instance().completed ? 0 : 1;
            case Placement::Skip:
                return Store::GetInt("CurentTask") - kPlainDay;
            case Placement::Booster:
                return static_cast<double>(GameState::Instance().appliedBoosters.size());
            case Placement::Crystals:
                return Crystals() / 50.0;
            case Placement::Key:
                // One key is there from the start and does not count.
                return Wallet::GetWallet(Wallet::CurrencyType::keys)->Amount() - 1;
            case Placement::OpenHouse:
                // This placement and the next are counted by the event they send.
                return static_cast<double>(Sent("OpenWorldAd").size());
            case Placement::Baby:
                return static_cast<double>(Sent("BabyAd").size());
        }
        return 0;
    }

    void WalkAhead() {
        const Vec2 middle = run.Get<Rect>("JoystickRing")->WorldPosition();
        run.Drag(middle, middle + Vec2(0, 150), 0.8F);
    }
};

TEST_P(Placements, GrantOnlyForAWatchedVideoAndAlwaysGiveTimeAndSoundBack) {
    const auto [placement, outcome] = GetParam();
    const bool skippable = placement >= Placement::OpenHouse;
    LocalAdNetwork& network = run.GetPlatform().GetAdNetwork();
    // Set before Launch, because loading starts with the game.
    network.failures.load = outcome == Outcome::NotLoaded;
    network.failures.display = outcome == Outcome::NotDisplayed;
    Launch();
    if (placement == Placement::OpenHouse) {
        WalkAhead();
    }
    Ask(placement);

    if (outcome == Outcome::NotLoaded) {
        // Placements with a reward tell the player that there is no video; skippable ones stay
        // silent.
        EXPECT_EQ(FindAll<FlyingText>().size(), skippable ? 0 : 1);
    } else {
        // A video that fails to display may never stop time and sound, so that outcome is let
        // through. StepUntil still runs first and gives the frames in which the failure happens.
        ASSERT_TRUE(run.StepUntil([] { return Time::Scale() == 0 && SoundListener::Volume() == 0; }) ||
                    outcome == Outcome::NotDisplayed);
    }
    const bool shown = outcome == Outcome::Watched || outcome == Outcome::ClosedEarly;
    if (shown) {
        run.StepSeconds(outcome == Outcome::Watched ? 6 : 1);
        Tap("PlaceholderAd/Close");
    }
    // Also gives the flying text time to vanish, which the last check expects.
    run.StepSeconds(5);

    // A skippable video has done its job once it is on the screen.
    const int expected = outcome == Outcome::Watched || (skippable && shown) ? 1 : 0;
    EXPECT_EQ(Grants(placement), expected);
    EXPECT_EQ(Store::GetInt("AdsWatched"), expected);
    EXPECT_EQ(Sent(skippable ? "af_ads_success_int" : "af_ads_success_rv").size(), expected);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SoundListener::Volume(), 1);
    EXPECT_FALSE(FindFirst<FlyingText>());
}

std::string CaseName(const testing::TestParamInfo<Placements::ParamType>& info) {
    const auto [placement, outcome] = info.param;
    // Gives names such as TripleWatched, which have to be unique within the suite. The call to at
    // throws if a table is shorter than its enum.
    return std::string(kPlacementNames.at(static_cast<size_t>(placement))) +
           kOutcomeNames.at(static_cast<size_t>(outcome));
}

// Eight placements times four outcomes make 32 cases.
INSTANTIATE_TEST_SUITE_P(Every, Placements,
                         testing::Combine(testing::Values(Placement::Triple, Placement::Continue, Placement::Skip,
                                                          Placement::Booster, Placement::Crystals, Placement::Key,
                                                          Placement::OpenHouse, Placement::Baby),
                                          testing::Values(Outcome::Watched, Outcome::ClosedEarly, Outcome::NotLoaded,
                                                          Outcome::NotDisplayed)),
                         CaseName);

}  // namespace
}  // namespace qh
