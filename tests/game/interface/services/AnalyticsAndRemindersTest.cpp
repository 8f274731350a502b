/*
 * Checks what the game tells the analytics services and which reminders it leaves on the device.
 * Load brings in the service templates, but events go out only after frames have run and the
 * social network has started, so tests load, step and then read the journal through Sent.
 * Reminders gives the simulated device's schedule as it stands at that moment, so a test can move
 * the clock and look again.
 */
#include <gmock/gmock.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "game/core/localization/Localizer.h"
#include "game/interface/services/NotificationManager.h"
#include "game/interface/services/analytics/Analytics.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Services : public testing::Test {
protected:
    void Load() { run.Load("[{template: templates/startup-services.yaml}, {template: templates/services.yaml}]"); }
    std::vector<AnalyticsRecord> Sent() { return run.GetPlatform().Journal().Read(); }
    const std::vector<Notification>& Reminders() { return run.GetPlatform().GetNotifications().Scheduled(); }

    TestRun run;
};

TEST_F(Services, AnEventReachesAllFiveServicesInTheShapeThatEachWants) {
    Load();
    run.StepSeconds(1);
    // Arguments are read as pairs: 7 is no text key, so its pair is dropped, the later day of 3
    // replaces the 1, and the last key has no partner.
    EXPECT_TRUE(Analytics::SendEvent("LevelFailed", 2, {"day", 1, 7, "no key", "can", true, "day", 3, "unpaired"}));

    const AnalyticsValues values{{"day", 3}, {"can", true}};
    const AnalyticsValues texts{{"day", "3"}, {"can", "True"}};
    // Attribution and ads take texts and no number, statistics the number but no parameters, and
    // metrics typed values without the number.
    EXPECT_THAT(Sent(), ElementsAre(AnalyticsRecord{"social", "LevelFailed", 2, values},
                                    AnalyticsRecord{"attribution", "LevelFailed", 0, texts},
                                    AnalyticsRecord{"ads", "LevelFailed", 0, texts},
                                    AnalyticsRecord{"statistics", "LevelFailed", 2, {}},
                                    AnalyticsRecord{"metrics", "LevelFailed", 0, values}));
    EXPECT_EQ(run.GetPlatform().GetInstallAttribution().appId, "com.quillhaven");
    EXPECT_EQ(run.GetPlatform().GetSocialNetwork().activations, 1);
}

TEST_F(Services, AnEarlyEventWaitsForTheServicesAndForTimeToRun) {
    Load();
    // False means only that nothing was sent yet. The event is kept, and reaches each of the five
    // services once the game is shown again.
    EXPECT_FALSE(Analytics::SendEvent("Early"));
    run.GetPlatform().GetSocialNetwork().SetGameShown(false);
    run.StepSeconds(3);
    EXPECT_THAT(Sent(), IsEmpty());
    run.GetPlatform().GetSocialNetwork().SetGameShown(true);
    run.StepSeconds(3);
    EXPECT_THAT(Sent(), SizeIs(5));
}

TEST_F(Services, NothingGoesOutWhenTheSocialNetworkFailsToStart) {
    run.GetPlatform().GetSocialNetwork().failsToStart = true;
    Load();
    Analytics::SendEvent("Never");
    run.StepSeconds(3);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(run.LogText(), HasSubstr("failed to initialise"));
}

TEST_F(Services, AServiceThatThrowsEndsTheFanOutForGood) {
    Load();
    run.StepSeconds(1);
    run.GetPlatform().Journal().failingService = "ads";
    EXPECT_FALSE(Analytics::SendEvent("Half"));
    run.StepSeconds(2);
    // Social and attribution come before ads and already have their records. Statistics and
    // metrics get nothing, and two more seconds bring no second try.
    EXPECT_THAT(Sent(), ElementsAre(Field(&AnalyticsRecord::service, "social"),
                                    Field(&AnalyticsRecord::service, "attribution")));
}

TEST_F(Services, EachStartLeavesOneReminderADayAheadInLocalTime) {
    Load();
    run.Step();
    run.Restart();
    EXPECT_THAT(Reminders(), SizeIs(1));

    SimulatedDevice& device = run.GetPlatform().GetDevice();
    device.SetClock(*DateTime::FromIso8601("2031-04-09T22:05:00Z"));
    device.utcOffsetHours = 3;
    Localizer::Initialize("English");
    Localizer::SetString("notificationTitle", "Come home");
    // The unknown key makes the text fall back to a fixed sentence, while the title is still
    // found.
    run.Load("[{name: Reminder, components: {NotificationManager: {keys: [noSuchKey]}}}]");
    run.Step();
    ASSERT_THAT(Reminders(), SizeIs(1));
    // 22:05 UTC plus three hours is 01:05 on 10 April, so a day ahead is 01:05 on the 11th.
    EXPECT_EQ(Reminders()[0].fireTime.ToIso8601(), "2031-04-11T01:05:00");
    EXPECT_EQ(Reminders()[0].title, "Come home");
    EXPECT_EQ(Reminders()[0].text, "Return to the game");

    // Local time becomes 02:05 on 12 April, past two daily firings. The next is on the 13th, still
    // at 01:05, because the repeat counts from the first firing and not from now.
    device.SetClock(device.UtcNow().PlusHours(49));
    run.Step();
    EXPECT_EQ(Reminders().at(0).fireTime.ToIso8601(), "2031-04-13T01:05:00");
}

TEST_F(Services, TheSwitchCancelsAndRenewsTheReminderAlsoBeforeTheFirstFrame) {
    Load();
    // No frame has run yet, so the state set here must keep the first frame from scheduling
    // anything. Switching on again schedules within the call.
    NotificationManager::Instance().SetNotificationsState(false);
    run.Step();
    EXPECT_THAT(Reminders(), IsEmpty());
    NotificationManager::Instance().SetNotificationsState(true);
    EXPECT_THAT(Reminders(), SizeIs(1));
    NotificationManager::Instance().SetNotificationsState(false);
    run.Restart();
    EXPECT_THAT(Reminders(), IsEmpty());
}

}  // namespace
}  // namespace qh
