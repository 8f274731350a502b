/*
 * Takes days through winning, losing, pausing, quitting and restarting, and checks the saved
 * counter, the crystals and the analytics after each. Starting or leaving a day reloads the scene
 * and replaces the GameController, so tests wait with AwaitReload and fetch the controller anew.
 * WinDay and LoseDay force an ending without playing it out, and ExpectBackHomeWith states what a
 * completed day must leave behind. The later tests change the stored counter, the day templates or
 * the boosters directly to reach cases that play would seldom meet.
 */
#include <limits>

#include "MainFixture.h"
#include "engine/audio/SoundListener.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/household/needs/MomHungry.h"
#include "game/interface/economy/Booster.h"

namespace qh {
namespace {

class DayCycle : public MainFixture {
protected:
    static constexpr int kReward = 61;

    // Sets the variable part of the reward so that it adds up to kReward with the base reward,
    // whatever the scene's base is. The win itself is announced by the event, as if the last wish
    // had been fulfilled.
    void WinDay() {
        Launch();
        StartDay();
        Controller().reward = kReward - Controller().baseReward;
        EventManager::Instance().TriggerEvent(Events::kTaskCompleted);
    }

    // Expects the counter one past kPlainDay and a single LevelCompleted record, so a day that was
    // counted twice fails even if the crystals are right.
    void ExpectBackHomeWith(int crystals) {
        EXPECT_TRUE(Shown("OpenHouse"));
        EXPECT_EQ(Store::GetInt("CurentTask"), kPlainDay + 1);
        EXPECT_EQ(Crystals(), crystals);
        EXPECT_EQ(Sent("LevelCompleted").size(), 1);
    }
};

TEST_F(DayCycle, AWonDayIsCountedAndPaidOnceHoweverOftenTheButtonsArePressed) {
    WinDay();
    run.StepSeconds(2);
    EXPECT_EQ(Text("RewardAmount"), "61");
    // The full amount is already on the label here, but the button comes later, by about four
    // seconds after the win.
    EXPECT_FALSE(Shown("BtnCollect"));
    run.StepSeconds(2.1F);
    Tap("BtnCollect");

    // A reference to the old controller turns false once the reload destroys it. Until then all
    // three ways of ending the day are called in every frame, and none may pay or count again.
    const Ref<GameController> controller = Controller();
    while (controller) {
        controller->FinishLevel();
        controller->GetX5();
        controller->TaskCompleted();
        run.Step();
        // Ends the test if the reload never comes, as the loop would otherwise run forever.
        ASSERT_LT(Time::RealNow(), 60);
    }
    run.Step();
    ExpectBackHomeWith(kReward);
    EXPECT_EQ(Sent("af_level_up_7").size(), 1);
}

TEST_F(DayCycle, OnlyAWatchedVideoTriplesTheReward) {
    WinDay();
    run.StepSeconds(1.1F);
    Tap("BtnTriple");
    CloseVideo(false);
    run.StepSeconds(3);
    // A video closed early pays nothing, not even the plain reward, and leaves the button usable
    // for the second try.
    EXPECT_EQ(Crystals(), 0);

    Tap("BtnTriple");
    CloseVideo(true);
    AwaitReload();
    ExpectBackHomeWith(3 * kReward);
    EXPECT_EQ(Sent("GetX5").size(), 1);
}

/// The parameter is the seconds from the last wish to the quit. The reward is collected after 1.5 of them.
class QuittingAWonDay : public DayCycle, public testing::WithParamInterface<float> {};

TEST_P(QuittingAWonDay, NeitherLosesNorDoublesAnything) {
    constexpr float kCollectAt = 1.5F;
    WinDay();
    // With 0.5 or 1.2 the quit comes before the reward is collected, so the next launch has to pay
    // it. With 1.65 and 2.9 it comes 0.15 and 1.4 seconds after collecting.
    run.StepSeconds(std::min(GetParam(), kCollectAt));
    if (GetParam() > kCollectAt) {
        Controller().FinishLevel();
        run.StepSeconds(GetParam() - kCollectAt);
    }
    Relaunch();
    ExpectBackHomeWith(kReward);
    // A second launch would pay again if the first had not cleared the debt.
    Relaunch();
    ExpectBackHomeWith(kReward);
}

INSTANTIATE_TEST_SUITE_P(BeforeThePanelOnItAmongTheCoinsAndWhileLoading, QuittingAWonDay,
                         testing::Values(0.5F, 1.2F, 1.65F, 2.9F));

TEST_F(DayCycle, ALostDayIsContinuedOnceAndThenSkipped) {
    Launch();
    StartDay();
    LoseDay();
    // The ways out that give up the day are held back for about three seconds.
    EXPECT_FALSE(Shown("BtnSkipDay") || Shown("GameOverMenu/BtnNoThanks"));
    run.StepSeconds(3.1F);
    EXPECT_TRUE(Shown("GameOverMenu/BtnNoThanks"));
    EXPECT_EQ(Text("GameOverMenu/BtnContinue/Text"), "Continue +" + std::to_string(Controller().addSeconds) + " s");

    Tap("GameOverMenu/BtnContinue");
    CloseVideo(true);
    EXPECT_FALSE(Shown("GameOverMenu"));
    // LoseDay left the level at -0.01, so continuing is worth about 0.3. The tolerance allows for
    // what the mood loses in the meantime.
    EXPECT_NEAR(TaskManager::Instance().GetNeed<BabyMood>()->level, 0.29F, 0.02F);

    // A restart does not bring the continue back.
    Tap("BtnPause");
    Tap("BtnRestart");
    AwaitReload();
    LoseDay();
    EXPECT_FALSE(Shown("GameOverMenu/BtnContinue"));
    Tap("BtnSkipDay");
    CloseVideo(true);
    run.StepSeconds(3);
    Tap("BtnCollect");
    AwaitReload();
    // A skipped day pays the base reward alone, yet it moves the counter on and is reported as
    // completed too.
    ExpectBackHomeWith(Controller().baseReward);
    EXPECT_EQ(Sent("LevelFailed").size(), 2);
    EXPECT_EQ(Sent("LevelSkiped").size(), 1);
}

TEST_F(DayCycle, SheStandsStillWhileTheAgeGateAsks) {
    // Returns the distance walked in half a second with W held. The key is let go and a frame run
    // afterwards, so that it does not carry over into the next measurement.
    const auto walkedWithKeys = [this] {
        const Vec3 start = Position();
        Input::Feed(InputEvent::KeyDown(Key::W));
        run.StepSeconds(0.5F);
        Input::Feed(InputEvent::KeyUp(Key::W));
        run.Step();
        return glm::distance(Position(), start);
    };
    // The fixture stores an age, and the gate opens only when there is none.
    Store::Remove("AgeSettings");
    Launch();
    ASSERT_TRUE(Shown("AgeGate"));
    EXPECT_EQ(walkedWithKeys(), 0);
    Tap("BtnYearEarlier");
    Tap("BtnAgeOk");
    EXPECT_GT(walkedWithKeys(), 0.5F);
}

TEST_F(DayCycle, ThePauseMenuStopsAndSilencesTheDayUntilItIsLeft) {
    Launch();
    StartDay();
    Tap("BtnPause");
    const float mood = TaskManager::Instance().GetNeed<BabyMood>()->level;
    run.StepSeconds(1);
    // Compared exactly, because a paused day must not drain the mood at all.
    EXPECT_EQ(TaskManager::Instance().GetNeed<BabyMood>()->level, mood);
    EXPECT_EQ(SoundListener::Volume(), 0);

    Tap("PauseMenu/BtnExit");
    // Asks for a restart while the exit is still on its way. The exit was first, so the player has
    // to end up at home and not back in the day.
    Controller().Restart();
    AwaitReload();
    EXPECT_TRUE(Shown("OpenHouse")) << "the first switch holds";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SoundListener::Volume(), 1);
    EXPECT_EQ(Store::GetInt("CurentTask"), kPlainDay);
}

TEST_F(DayCycle, APauseInTheFrameThatEndsTheDayDoesNotStopTheEndPanel) {
    Launch();
    // The win comes last, as the next day opens with a lesson's panel.
    for (const bool won : {false, true}) {
        StartDay();
        Tap("BtnPause");
        // The pause is still in force when the day ends below, so the end panel has to bring up
        // its button in spite of it.
        ASSERT_EQ(Time::Scale(), 0);
        if (won) {
            TaskManager::Instance().Finish();
        } else {
            LoseDay();
        }
        const std::string_view wayOut = won ? "BtnCollect" : "BtnNoThanks";
        ASSERT_TRUE(run.StepUntil([&] { return Shown(wayOut); })) << wayOut;
        Tap(wayOut);
        AwaitReload();
    }
}

TEST_F(DayCycle, TheDayCounterPicksItsTemplate) {
    struct Case {
        int stored;
        int index;
        std::string label;
    };
    const auto label = [](int stored) { return "Day " + std::to_string(stored + 1); };
    Launch();
    constexpr int kRepeated = GameController::kFirstRepeatedTemplate;
    const int last = static_cast<int>(Controller().tasks.size()) - 1;
    // After the last template the days repeat from kRepeated on, and one such round has last -
    // kRepeated + 1 days. With last at 9 and kRepeated at 4 that is 6 days, so counter 15 uses
    // template 9 and counter 16 is back at 4.
    const int lastOfFirstRound = last + last - kRepeated + 1;
    for (const Case& day : std::vector<Case>{{0, 0, "Day 1"},
                                             {last, last, label(last)},
                                             {last + 1, kRepeated, label(last + 1)},
                                             {lastOfFirstRound, last, label(lastOfFirstRound)},
                                             {lastOfFirstRound + 1, kRepeated, label(lastOfFirstRound + 1)},
                                             {-3, 0, "Day 1"}}) {
        Store::SetInt("CurentTask", day.stored);
        // Reads the stored counter again, which spares a relaunch for each case.
        Controller().OnStart();
        EXPECT_EQ(Controller().currentTask, day.index) << day.stored;
        EXPECT_EQ(Text("OpenHouseDay"), day.label);
    }

    Store::SetInt("CurentTask", kRepeated + 4);
    // Cuts the list off just before the templates that repeat, so the stored counter has nothing
    // to point to. Pressing start must then report one fault and open no menu.
    Controller().tasks.resize(kRepeated);
    Controller().OnStart();
    run.ExpectFaults(1);
    Tap("BtnStart");
    EXPECT_FALSE(Shown("StartGameMenu"));
}

TEST_F(DayCycle, SwappingTheFirstDaysLeavesTheirTemplatesAlone) {
    Launch();
    const Ref<Task> first = Controller().tasks[0];
    const Ref<Task> second = Controller().tasks[1];
    // Gives the second day a booster, so that it can be seen staying with the second place when
    // the days change over.
    second->boosters = {SceneObject::Create("BoosterClean")->Add<Booster>()};
    Store::SetInt("DaysSequenceType", 1);
    Controller().OnStart();
    const Ref<Task> earlierCopy = Controller().tasks[0];
    // The second call must begin from the templates again. Working on its own copies, it would
    // swap the days back and take away another wish.
    Controller().OnStart();
    run.Step();

    const std::vector<Ref<Task>>& days = Controller().tasks;
    EXPECT_FALSE(earlierCopy);
    EXPECT_EQ(days[0]->taskName, second->taskName);
    EXPECT_EQ(days[0]->wishes.size(), second->wishes.size() - 1);
    EXPECT_TRUE(days[0]->boosters.empty());
    EXPECT_EQ(days[1]->taskName, first->taskName);
    EXPECT_EQ(days[1]->boosters, second->boosters);
    EXPECT_EQ(second->boosters.size(), 1);
    // The copies must not be found as live tasks, or they would run in the open house.
    EXPECT_FALSE(FindFirst<Task>());
}

TEST_F(DayCycle, BoostersSlowTheirNeedsForOneDay) {
    const auto dayIsHungry = [](const Ref<Task>& day) {
        return !day->tutor && day->Object().GetInChildren<MomHungry>();
    };
    Launch();
    // The first day from kPlainDay on that has no lesson and a hungry mother, since the speed of
    // that need is measured below.
    const auto day =
        std::ranges::find_if(Controller().tasks.begin() + kPlainDay, Controller().tasks.end(), dayIsHungry);
    const float hungerSpeed = (*day)->Object().GetInChildren<MomHungry>()->speed;
    const float moodSeconds = (*day)->Object().GetInChildren<BabyMood>()->RemainingTime();
    Store::SetInt("CurentTask", static_cast<int>(day - Controller().tasks.begin()));

    for (const char* name : {"BoosterBaby", "BoosterHungry", "BoosterDog", "BoosterClean"}) {
        const Ref<Booster> booster = SceneObject::Create(name)->Add<Booster>();
        // StartDay reloads the scene, which would otherwise destroy the boosters before they take
        // effect.
        booster->Object().KeepAcrossLoads();
        Controller().ApplyBooster(booster);
        // Applied twice on purpose: the hunger speed must become 0.7 of its value and not 0.49.
        Controller().ApplyBooster(booster);
    }
    StartDay();
    EXPECT_FLOAT_EQ(TaskManager::Instance().GetNeed<MomHungry>()->speed, 0.7F * hungerSpeed);
    EXPECT_NEAR(TaskManager::Instance().GetNeed<BabyMood>()->RemainingTime(), 1.3F * moodSeconds, 1);
    EXPECT_TRUE(Controller().dirtyBooster);

    Controller().Exit();
    AwaitReload();
    StartDay();
    // The next day has its normal speed again, so a booster must not change the template or
    // outlast its day.
    EXPECT_FLOAT_EQ(TaskManager::Instance().GetNeed<MomHungry>()->speed, hungerSpeed);
    EXPECT_FALSE(Controller().dirtyBooster);
}

TEST_F(DayCycle, GarbledSavedValuesStillGiveADayToWin) {
    const std::vector<void (*)(std::string_view)> garblers{
        [](std::string_view key) { Store::SetInt(key, std::numeric_limits<int>::max()); },
        [](std::string_view key) { Store::SetInt(key, std::numeric_limits<int>::min()); },
        [](std::string_view key) { Store::SetString(key, "\xff 12"); },
        [](std::string_view key) { Store::SetFloat(key, 1e30F); },
    };
    for (const auto garble : garblers) {
        for (const char* key :
             {"CurentTask", "CurrentTaskCompleted", "OwedReward", "CanContinue", "FirstLaunch", "DaysSequenceType",
              "RetantionTracker", "TrackedDay", "DSTEventSent", "SelectedLanguage"}) {
            garble(key);
        }
        // A readable balance among the garbled values. It must still be 7 after the launch, so a
        // garbled OwedReward may not be paid out.
        Store::SetString("Wallet_crystals_", "7");
        Relaunch();
        // Which day the game makes of a garbled counter is left open, so it is read back and used
        // as the base for the check after the win.
        const int day = GameState::Instance().currentTask;
        EXPECT_GE(day, 0);
        EXPECT_EQ(Crystals(), 7);

        Controller().StartGame();
        AwaitReload();
        TaskManager::Instance().Finish();
        EXPECT_EQ(Store::GetInt("CurentTask"), day + 1);
    }
}

}  // namespace
}  // namespace qh
