/*
 * Buys boosters in the start menu, for a video or for crystals, and checks what the day that
 * follows makes of them. The fixture launches the game, taps buttons by their path and waits for
 * the scene to load again. The cards open with a tap on BtnStart, and BtnStartDay then takes the
 * purchase into the day, so the tests keep to that order.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/data/Templates.h"
#include "game/days/GameState.h"
#include "game/days/MainFixture.h"
#include "game/household/objects/DirtyScript.h"
#include "game/interface/economy/Booster.h"

namespace qh {
namespace {

class BoosterCards : public MainFixture {};

class EachBooster : public BoosterCards, public testing::WithParamInterface<std::string> {};

TEST_P(EachBooster, IsBoughtByTouchAndEasesItsDay) {
    const Ref<Booster> booster = LoadTemplate("templates/boosters/" + GetParam() + ".yaml")->Get<Booster>();
    Launch();
    // A copy of the list, so that the iterator found in it stays valid while the scene is loaded
    // again below.
    const std::vector<Ref<Task>> days = Controller().tasks;
    const auto offersIt = [booster](const Ref<Task>& day) {
        return !day->tutor && std::ranges::count(day->boosters, booster) == 1;
    };
    const auto found = std::ranges::find_if(days, offersIt);
    ASSERT_NE(found, days.end());
    const Task& day = **found;
    // The day is chosen by its index in the list, so the third day is stored as 2; the reload then
    // starts with it.
    Store::SetInt("CurentTask", static_cast<int>(found - days.begin()));
    Controller().Exit();
    AwaitReload();

    // Cards count from 1 and the list from 0: the first booster stands on BoosterCard1.
    const auto card = std::ranges::find(day.boosters, booster) - day.boosters.begin() + 1;
    Tap("BtnStart");
    EXPECT_EQ(Text(fmt::format("BoosterCard{}/Summary", card)).find("%%"), std::string::npos);
    Tap(fmt::format("BoosterCard{}/BtnBoosterVideo", card));
    CloseVideo(true);
    Tap("BtnStartDay");
    AwaitReload();

    EXPECT_TRUE(Shown("BoosterIcon1"));
    int slowed = 0;
    for (size_t i = 0; i < day.needs.size(); ++i) {
        // A need that runs at 1 in the day's own data counts as slowed below 0.8.
        slowed += TaskManager::Instance().currentTask->needs[i]->speed < 0.8F * day.needs[i]->speed ? 1 : 0;
    }
    // This booster slows no need and leaves the pacifier clean instead; the others slow exactly
    // one need.
    const bool cleans = GetParam() == "clean";
    EXPECT_EQ(slowed, cleans ? 0 : 1);
    EXPECT_EQ(run.Object("GameplayPanel").GetAllInChildren<Animator>().size(), slowed) << "The marks on the bars.";
    EXPECT_EQ(run.Get<DirtyScript>("PacifierSpot1/Pacifier")->isClean, cleans);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachBooster,
                         testing::Values("baby", "clean", "dog", "guest", "hungry", "husband", "hygien", "pep",
                                         "stress", "toilet"),
                         [](const auto& booster) { return booster.param; });

TEST_F(BoosterCards, AskForCrystalsOnceThereIsNoVideo) {
    run.GetPlatform().GetAdNetwork().failures.load = true;
    Launch();
    Tap("BtnStart");
    run.StepSeconds(0.6F);
    // One crystal short of the price on the button: at 50 the wallet gets 49, and the tap must buy
    // nothing. The crystal added later makes the sum exact and leaves 0.
    Wallet::Crystals()->Add(std::stoi(Text("BoosterCard1/BtnBoosterCrystals/Text")) - 1);
    Tap("BoosterCard1/BtnBoosterCrystals");
    EXPECT_FALSE(Shown("BoosterCard1/Bought"));

    Wallet::Crystals()->Add(1);
    Tap("BoosterCard1/BtnBoosterCrystals");
    EXPECT_TRUE(Shown("BoosterCard1/Bought"));
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(GameState::Instance().appliedBoosters.size(), 1);
}

TEST_F(BoosterCards, APurchaseOutlastsARestartAndServesOneDay) {
    Launch();
    Tap("BtnStart");
    Tap("BoosterCard2/BtnBoosterVideo");
    CloseVideo(true);

    Relaunch();
    Tap("BtnStart");
    EXPECT_TRUE(Shown("BoosterCard2/Bought"));
    Tap("BtnStartDay");
    AwaitReload();
    EXPECT_TRUE(Shown("BoosterIcon1"));

    // The day has used the booster up, so the next one starts without its icon.
    Relaunch();
    StartDay();
    EXPECT_FALSE(Shown("BoosterIcon1"));
}

TEST_F(BoosterCards, ADescriptionStaysUntilTheNextTapAnywhere) {
    Launch();
    Tap("BtnStart");
    // The second round taps the info button itself, which must close the text and not open it
    // anew.
    for (const char* nextTap : {"StartGameMenu/DayName", "BoosterCard1/BtnBoosterInfo"}) {
        Tap("BoosterCard1/BtnBoosterInfo");
        run.StepSeconds(1);
        EXPECT_TRUE(Shown("BoosterCard1/Description"));
        // As long as a real finger stays down.
        const Vec2 place = run.Get<Rect>(nextTap)->WorldBox().Centre();
        run.Drag(place, place, 0.1F);
        run.Step(2);
        EXPECT_FALSE(Shown("BoosterCard1/Description")) << nextTap;
    }
}

}  // namespace
}  // namespace qh
