/*
 * Checks what the game asks or tells the player around the play itself: age, rating, session
 * reports, ad messages and links. Tests prepare saved values in Store, launch the game and tap
 * through its panels, then read the results from Store, the analytics journal and the simulated
 * device. Saved values outlast a relaunch, which is how a test shows that a question is not asked
 * again. The device clock starts in June 2030, and ages and due dates follow from it.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "game/days/MainFixture.h"
#include "game/interface/hud/FlyingText.h"

namespace qh {
namespace {

using testing::ElementsAre;

class Prompts : public MainFixture {
protected:
    SimulatedDevice& Device() const { return run.GetPlatform().GetDevice(); }

    void Hold(std::string_view button, float seconds) {
        const Vec2 place = run.Get<Rect>(button)->WorldPosition();
        // A drag that starts and ends at one place is a press held down.
        run.Drag(place, place, seconds);
    }

    /// Comes back to the open house with that many days won.
    void ComeHome(int daysWon) {
        Store::SetInt("CurentTask", daysWon);
        // Restart goes into a day and Exit leaves it for the open house. Each reloads the scene,
        // so each has to be waited for.
        Controller().Restart();
        AwaitReload();
        EXPECT_FALSE(Shown("RatePanel")) << "Never during a day.";
        Controller().Exit();
        AwaitReload();
    }

    /// As the game starts on a device: the policy and the logo, then the boot scene, then Main.
    void StartFromTheLogo() {
        Scenes::Current().Load(0);
        run.StepSeconds(1);
    }

    void RelaunchAfter(int hours) {
        // The clock moves first, so that the new launch already sees the later time.
        Device().SetClock(Device().UtcNow().PlusHours(hours));
        Relaunch();
    }
};

TEST_F(Prompts, TheAgeGateAsksOnceAndReportsAtEveryLoad) {
    Store::Remove("AgeSettings");
    Launch();
    Tap("BtnAgeOk");
    ASSERT_TRUE(Shown("AgeGate")) << "No year has been chosen.";
    Tap("BtnYearEarlier");
    EXPECT_EQ(Text("AgeGate/Year"), "2000");
    Hold("BtnYearLater", 1.5F);
    EXPECT_EQ(Text("AgeGate/Year"), "2005");
    Tap("BtnAgeOk");
    // One less than 2030 - 2005 = 25.
    EXPECT_EQ(Store::GetInt("AgeSettings"), 24);
    EXPECT_EQ(run.GetPlatform().GetAdNetwork().ageRestricted, false);

    Relaunch();
    EXPECT_FALSE(Shown("AgeGate"));
    // One report for each launch, though the question was asked only once.
    ASSERT_EQ(Sent("SetAge").size(), 2);
    EXPECT_EQ(Sent("SetAge")[1].value, 24);
}

TEST_F(Prompts, SomebodyBornThisYearIsAChildOfNought) {
    Store::Remove("AgeSettings");
    Launch();
    Hold("BtnYearLater", 10);
    // Ten seconds of holding would run past the current year, so the choice stops there.
    EXPECT_EQ(Text("AgeGate/Year"), "2030");
    Tap("BtnAgeOk");
    // The default of -1 tells a stored 0 from a missing value. The reckoning that makes 24 of 2005
    // would give -1 for 2030, so the age is held at 0.
    EXPECT_EQ(Store::GetInt("AgeSettings", -1), 0);
    EXPECT_EQ(run.GetPlatform().GetAdNetwork().ageRestricted, true);
}

TEST_F(Prompts, EachRatingMethodTakesOverWhenTheOneBeforeIsPutOff) {
    const auto putOff = [this] {
        Tap("BtnRateLater");
        EXPECT_FALSE(Shown("RatePanel"));
    };
    Store::SetInt("Rated", 0);
    Launch();
    ComeHome(1);
    EXPECT_FALSE(Shown("RatePanel")) << "The first return home is the shop's lesson.";
    // First method: the panel comes on returning home with three days won.
    ComeHome(3);
    putOff();

    ComeHome(5);
    // Second method: the return itself stays quiet, and the panel comes when a room is opened.
    run.StepSeconds(1);
    EXPECT_FALSE(Shown("RatePanel"));
    Tap("BtnOpenRoom");
    putOff();
    EXPECT_EQ(Store::GetString("FirstLaunchDate").substr(0, 13), "2030-06-01T12");

    // Third method: it depends on elapsed time. After 70 hours nothing is due; one hour later it
    // is.
    RelaunchAfter(70);
    EXPECT_FALSE(Shown("RatePanel"));
    RelaunchAfter(1);
    putOff();

    // Fourth and last method: a return with one day won is now enough. Putting it off leaves -1 as
    // the stored method, and since rate_type counts from 0, the fourth skip carries 3.
    ComeHome(1);
    putOff();
    EXPECT_EQ(Store::GetInt("RateMethod"), -1);
    ASSERT_EQ(Sent("SkipRate").size(), 4);
    EXPECT_EQ(Sent("SkipRate")[3].parameters, (AnalyticsValues{{"rate_type", 3}}));
}

TEST_F(Prompts, OnlyAGoodRatingOpensTheStoreAndAnyRatingEndsTheAsking) {
    // Three stars come first, so that the absence of links is checked before any round has opened
    // one.
    for (const int stars : {3, 4}) {
        Store::SetInt("Rated", 0);
        Relaunch();
        ComeHome(3);
        EXPECT_FALSE(Shown("BtnRateSubmit"));
        Tap("Star" + std::to_string(stars));
        Tap("BtnRateSubmit");
        if (stars == 3) {
            // A submitted rating is final: another star no longer takes, and putting it off is no
            // longer offered.
            Tap("Star5");
            EXPECT_FALSE(Shown("Star5/Given") || Shown("BtnRateLater"));
            Tap("BtnRateClose");
        }
        EXPECT_EQ(Device().openedLinks.size(), stars == 4 ? 1 : 0);
        EXPECT_EQ(Sent("Rate").back().parameters, (AnalyticsValues{{"rate_type", 0}, {"rate_val", stars}}));
        Relaunch();
        ComeHome(3);
        EXPECT_FALSE(Shown("RatePanel"));
    }
}

TEST_F(Prompts, ARatingThatFallsDueInAChallengeWaitsForTheOpenHouse) {
    Store::SetInt("Rated", 0);
    // Three days won are enough for the first rating method, so the panel is already due when the
    // challenge begins.
    Store::SetInt("CurentTask", 3);
    Launch();
    Tap("BtnChallenges");
    Tap("BtnPlayChallenge");
    AwaitReload();
    EXPECT_EQ(Store::GetInt("Rated"), 0);
    Tap("BtnLeaveChallenge");
    run.Step(2);
    EXPECT_TRUE(Shown("RatePanel"));
}

TEST_F(Prompts, TheNextLaunchReportsThePlayingTimeInTensOfSecondsToEveryService) {
    StartFromTheLogo();
    run.StepSeconds(4);
    Tap("BtnAgree");
    ASSERT_TRUE(run.StepUntil([] { return Scenes::Current().ActiveName() == "Main"; }));
    // 368 frames of a quarter second are 92 seconds, reported as 90 because only full tens count.
    run.Step(368, 0.25F);
    EXPECT_TRUE(Sent("SessionTime").empty());
    // The policy is not tapped again, since agreeing once carries over to later launches.
    for (int launch = 2; launch <= 3; ++launch) {
        run.Restart();
        StartFromTheLogo();
        ASSERT_TRUE(run.StepUntil([] { return Scenes::Current().ActiveName() == "Main"; }));
        run.StepSeconds(3);
    }

    // Launch 2 reports session 1, and launch 3 reports session 2, which lasted under ten seconds
    // and so sends 0. Entries 0 to 4 are the first report and 5 to 9 the second.
    std::vector<AnalyticsRecord> reports = run.GetPlatform().Journal().Read();
    std::erase_if(reports, [](const auto& sent) { return sent.event != "SessionTime"; });
    ASSERT_EQ(reports.size(), 10) << "each launch after the first, to all five services";
    std::vector<std::string> services;
    for (size_t i = 0; i < 5; ++i) {
        services.push_back(reports[i].service);
    }
    EXPECT_THAT(services, ElementsAre("social", "attribution", "ads", "statistics", "metrics"));
    EXPECT_EQ(reports[0].value, 90);
    EXPECT_EQ(reports[0].parameters, (AnalyticsValues{{"fb_session_id", 1}}));
    EXPECT_EQ(reports[1].parameters, (AnalyticsValues{{"fb_session_id", "1"}}));
    EXPECT_EQ(reports[5].value, 0);
    EXPECT_EQ(reports[5].parameters, (AnalyticsValues{{"fb_session_id", 2}}));
    EXPECT_EQ(Store::GetInt("SessionID"), 3);
}

TEST_F(Prompts, ALaunchThatEndsBeforeItsReportIsSentLeavesTheReportToTheNext) {
    // Stands for a first session of 90 seconds that is still to be reported. The launch below
    // reports it and is itself session 2.
    Store::SetInt("SessionID", 1);
    Store::SetInt("SessionTime", 90);
    StartFromTheLogo();
    run.StepSeconds(4);
    Tap("BtnAgree");
    ASSERT_TRUE(run.StepUntil([] { return Scenes::Current().ActiveName() == "Main"; }));
    run.StepSeconds(12);
    ASSERT_EQ(Sent("SessionTime").size(), 1);

    run.Restart();
    Platform& platform = run.GetPlatform();
    StartFromTheLogo();
    // Stops at the moment when the social network is up and the ad network is not.
    ASSERT_TRUE(run.StepUntil([&] { return platform.GetSocialNetwork().IsInitialized(); }));
    ASSERT_FALSE(platform.GetAdNetwork().IsInitialized()) << "the report is still held back";

    run.Restart();
    StartFromTheLogo();
    ASSERT_TRUE(run.StepUntil([] { return Scenes::Current().ActiveName() == "Main"; }));
    run.StepSeconds(3);
    const std::vector<AnalyticsRecord> reports = Sent("SessionTime");
    // The launch that was cut short sent nothing and used up no number. The one after it reports
    // session 2, with its 12 seconds as 10, and becomes session 3.
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1].value, 10);
    EXPECT_EQ(reports[1].parameters, (AnalyticsValues{{"fb_session_id", 2}}));
    EXPECT_EQ(Store::GetInt("SessionID"), 3);
}

TEST_F(Prompts, AVideoButtonSaysWhyItHasNothingToShow) {
    run.GetPlatform().GetAdNetwork().failures.load = true;
    Launch();
    Tap("BtnCrystals");
    for (const bool online : {true, false}) {
        Device().online = online;
        Tap("BtnFreeCrystals");
        EXPECT_EQ(FindFirst<FlyingText>()->text->text, online ? "Ad is loading" : "No connection");
        // Lets the first text disappear, so that FindFirst meets the new one in the next round.
        run.StepSeconds(2);
    }
}

TEST_F(Prompts, LinksOpenOnlyWebAddressesAndMayBeForOneLanguage) {
    Launch();
    run.Load(R"(
    - {name: Foreign, components: {ButtonOpenURL: {onlyForLanguage: Russian}}}
    - name: Program
      components:
        ButtonOpenURL: {onlyForLanguage: English, url: "file:///bin/sh"}
        Button: {onClick: [{target: ., call: ButtonOpenURL.OpenURL}]}
)");
    // This address does not lead to a web page, so the press must leave no entry in openedLinks.
    run.Get<Button>("Program")->onClick.Invoke();
    Tap("Dismiss");
    Tap("BtnSettings");
    Tap("BtnWebsite");
    EXPECT_THAT(Device().openedLinks, ElementsAre("https://quillhaven.example/"));
    // English is the language in use, so the object meant for Russian is hidden.
    EXPECT_TRUE(Shown("Program"));
    EXPECT_FALSE(Shown("Foreign"));
}

}  // namespace
}  // namespace qh
