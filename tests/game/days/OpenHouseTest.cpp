/*
 * Covers the home between days: how it is reached, which rooms and companions it shows for a day
 * counter, and the videos, reports and settings that belong to it. Most tests write the counter to
 * the store, launch, and read labels or visibility. Restarting keeps the store, so a relaunch
 * shows what the game remembers.
 */
#include "MainFixture.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/core/audio/MainTheme.h"
#include "game/core/events/EventManager.h"
#include "game/core/localization/Localizer.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

using OpenHouse = MainFixture;

TEST_F(OpenHouse, IsReachedThroughThePolicyOnceAndThenThroughTheLogoAlone) {
    // Measures in real time, which a changed time scale does not distort. If the scene never
    // comes, the wait runs to its limit and the comparison fails.
    const auto secondsUntil = [this](std::string_view scene) {
        const double start = Time::RealNow();
        run.StepUntil([scene] { return Scenes::Current().ActiveName() == scene; });
        return Time::RealNow() - start;
    };
    Scenes::Current().Load(0);
    run.StepSeconds(5);
    Tap("BtnAgree");
    EXPECT_NEAR(secondsUntil("Boot"), 3, 0.1);
    EXPECT_NEAR(secondsUntil("Main"), 1, 0.1);

    run.Restart();
    run.GetPlatform().SetGraphicsMegabytes(500);
    Scenes::Current().Load(0);
    // With the policy already accepted nothing has to be tapped, and the same 3 + 1 seconds pass
    // in one go.
    EXPECT_NEAR(secondsUntil("Main"), 4, 0.2);
    EXPECT_EQ(Renderer::Current().Quality(), 1);
}

TEST_F(OpenHouse, RoomsOpenAtTheirLevelsInWhateverOrderTheyAreListed) {
    struct Case {
        int day;
        int prevDoor;
        int nextDoor;
        std::string progress;
    };
    Launch();
    const Ref<Switcher> door = SceneObject::Create("Hall")->Add<Switcher>();
    Rooms& rooms = Controller().rooms;
    // Listed as 12, 0, 5, so taking neighbours in the list for neighbours in level would give
    // wrong doors.
    rooms.doorsSettings = {{.name = "Hall", .doors = {door}, .openLevel = 12}, {.openLevel = 0}, {.openLevel = 5}};

    // On day 7 the progress from 5 to 12 is 2 / 7, or 28.57 percent, and the fraction is cut. At
    // 12 no later room is left, so both doors are 12 and the bar is full but hidden.
    for (const Case& each :
         std::vector<Case>{{0, 0, 5, "0%"}, {12, 12, 12, "100%"}, {5, 5, 12, "0%"}, {7, 5, 12, "28%"}}) {
        rooms.SetUp(each.day);
        EXPECT_EQ(std::pair(rooms.prevDoor, rooms.nextDoor), std::pair(each.prevDoor, each.nextDoor)) << each.day;
        EXPECT_EQ(Text("NextRoomBar/Value"), each.progress);
        EXPECT_EQ(door->locked, each.day < 12);
        EXPECT_EQ(Shown("NextRoomBar"), each.day < 12);
    }

    const Vec2 bar = run.Get<Rect>("NextRoomBar")->WorldBox().Centre();
    TestRun::Press(bar);
    run.Step();
    EXPECT_TRUE(Shown("NextRoomHint"));
    TestRun::Release(bar);
    run.Step();
    EXPECT_FALSE(Shown("NextRoomHint"));

    Controller().RoomClosed(door);
    // The level is a counter that starts at 0, while players count from 1, so 12 reads as day 13.
    EXPECT_EQ(Text("LockReason"), "The hall opens on\nday 13");
    EXPECT_EQ(Text("NextRoomHint/Text"), Text("LockReason"));
    Tap("BtnCloseLocked");
    EXPECT_FALSE(Shown("RoomClosedMenu"));
}

TEST_F(OpenHouse, ANewRoomIsAnnouncedUntilItIsAcknowledged) {
    Store::SetInt("CurentTask", 5);
    Launch();
    // The first launch was left without a tap on the button, so the announcement has to come
    // again.
    Relaunch();
    EXPECT_EQ(Text("RoomTitle"), "Bathroom");
    Tap("BtnOpenRoom");
    run.StepSeconds(0.3F);
    // Object throws when nothing has that name, so this expects the effect to have removed itself
    // within 0.3 seconds.
    EXPECT_THROW(run.Object("Afterimage"), std::exception);
    Relaunch();
    EXPECT_FALSE(Shown("NewDoorMenu"));
}

TEST_F(OpenHouse, ShowsWhoAndWhatTheDaysHaveBroughtInSoFar) {
    struct Case {
        int day;
        std::vector<std::string_view> shown;
    };
    const std::vector<std::string_view> company{"TableFood", "Husband", "DogAndRoute", "DogFood", "Guest"};
    // The counters come in pairs around each arrival, such as 4 and 5 or 31 and 32, so an arrival
    // one day early or late fails.
    for (const Case& each : std::vector<Case>{{4, {}},
                                              {5, {"TableFood"}},
                                              {6, {"TableFood"}},
                                              {7, {"TableFood", "Husband"}},
                                              {31, {"TableFood", "Husband"}},
                                              {32, {"TableFood", "Husband", "DogAndRoute", "DogFood"}},
                                              {40, {"TableFood", "Husband", "DogAndRoute", "DogFood"}},
                                              {41, company}}) {
        Store::SetInt("CurentTask", each.day);
        Relaunch();
        for (const std::string_view who : company) {
            const std::string path = "OpenHouseCompany/" + std::string(who);
            // Hidden companions are checked as well: a name missing from the row must not be
            // shown.
            EXPECT_EQ(Shown(path), std::ranges::count(each.shown, who) == 1) << who << " on day counter " << each.day;
        }
    }

    // A day brings its own.
    StartDay();
    for (const std::string_view who : company) {
        EXPECT_FALSE(Shown("OpenHouseCompany/" + std::string(who))) << who;
    }
}

TEST_F(OpenHouse, EachDoorIsSignedWithTheNameOfItsRoom) {
    Launch();
    for (const auto& [entrance, name] :
         std::vector<std::pair<std::string, std::string>>{{"BathroomEntrance", "Bathroom"},
                                                          {"PlayroomEntrance", "Playroom"},
                                                          {"LoungeEntrance", "Lounge"},
                                                          {"HallEntrance", "Hall"},
                                                          {"DiningRoomEntrance", "Dining room"},
                                                          {"BedroomEntrance", "Bedroom"}}) {
        EXPECT_EQ(Text(entrance + "/RoomLabel"), name);
    }
}

TEST_F(OpenHouse, ShowsAVideoAtTheFirstEventAfterTwoMinutes) {
    const auto eventStartsVideo = [] {
        EventManager::Instance().TriggerEvent("Anything");
        // The video stops the clock within the call itself, so no frame is needed before looking.
        return Time::Scale() == 0;
    };
    Launch();
    // The baby has a video of its own.
    if (Controller().baby) {
        Controller().baby->SetActive(false);
    }
    // Makes 116 seconds, which with the 3 spent in Launch stays just under two minutes. The 1.5
    // seconds added below cross the limit.
    run.Step(464, 0.25F);
    EXPECT_FALSE(eventStartsVideo());
    run.StepSeconds(1.5F);
    EXPECT_TRUE(eventStartsVideo());
    CloseVideo(true);
    // The wait starts anew after a video, so the next event must not show another.
    EXPECT_FALSE(eventStartsVideo());
    EXPECT_EQ(Sent("OpenWorldAd").size(), 1);
}

TEST_F(OpenHouse, ReportsTheDayOrderOnceAndEachNewDayOfRetention) {
    const DateTime start = run.GetPlatform().GetDevice().UtcNow();
    Launch();
    const auto returnAfter = [&](int hours) {
        run.Restart();
        // Set between the restart and the launch, because the launch is what compares the dates.
        // The hours count from the start of the test and not from the previous return.
        run.GetPlatform().GetDevice().SetClock(start.PlusHours(hours));
        Launch();
        return Store::GetInt("TrackedDay");
    };
    EXPECT_EQ(returnAfter(23), 0);
    // 49 hours are two full days. A clock set back must not lower the tracked day afterwards, and
    // 73 hours make three.
    EXPECT_EQ(returnAfter(49), 2);
    EXPECT_EQ(returnAfter(-100), 2);
    EXPECT_EQ(returnAfter(73), 3);
    // Two launches had the tracked day at 2, but the report belongs to the first of them.
    EXPECT_EQ(Sent("af_retention_d2").size(), 1);
    EXPECT_EQ(Sent("af_sequence_type").size(), 1);
}

TEST_F(OpenHouse, SettingsTakeEffectAndSurviveARestart) {
    Launch();
    EXPECT_TRUE(run.GetPlatform().GetHaptics().played.empty()) << "loading the switches makes no click";
    EXPECT_EQ(run.GetPlatform().GetAdNetwork().userConsent, true);

    // Taken before the switch, since the answer depends on the language in use.
    const std::string next = Localizer::NextLanguage();
    const std::string dayInEnglish = Text("OpenHouseDay");
    // The first tap opens the panel that holds the other switches, so it has to stay in front.
    for (const char* button : {"BtnSettings", "MusicSetting", "AdsSetting", "VibroSetting", "BtnLanguage"}) {
        Tap(button);
    }
    run.Step(2);
    ASSERT_EQ(Localizer::Language(), next);
    // The label must be rebuilt in the new language, with the stored counter 6 shown as 7.
    EXPECT_EQ(Text("OpenHouseDay"), Localizer::GetString("day", "") + " 7");
    EXPECT_NE(Text("OpenHouseDay"), dayInEnglish);

    Relaunch();
    Tap("BtnSettings");
    EXPECT_FALSE(Shown("BtnPlusDay"));
    EXPECT_EQ(Localizer::Language(), next);
    EXPECT_EQ(Text("LanguageName"), Localizer::GetString("languageName", ""));
    EXPECT_EQ(MainTheme::instance->Get<SoundSource>()->volume, 0);
    EXPECT_EQ(run.GetPlatform().GetAdNetwork().doNotSell, true);
    // Vibration was switched off before the relaunch, so even the tap that opened the settings
    // must play nothing.
    EXPECT_TRUE(run.GetPlatform().GetHaptics().played.empty());
}

}  // namespace
}  // namespace qh
