/*
 * Runs the ad services against a simulated network and checks who gets a reward, which events go
 * out and that the game resumes. The usual path is Start to load the services, Offer to request a
 * video on behalf of placement, and CloseAfter to let it run and close it; grants counts the
 * callbacks that came back. Failures that concern starting or loading are set before Start,
 * because both begin there. The last test uses a stub provider to look at the choice between
 * providers alone.
 */
#include <gmock/gmock.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/audio/SoundListener.h"
#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Rect.h"
#include "game/interface/services/ads/AdBreak.h"
#include "game/interface/services/ads/AdsController.h"
#include "game/interface/services/analytics/Analytics.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::ElementsAre;

constexpr AdType kRewarded = AdType::unskipablevideo;
constexpr AdType kSkippable = AdType::skipablevideo;

class Ads : public testing::Test {
protected:
    void Start() {
        run.Load("[{template: templates/startup-services.yaml}, {template: templates/services.yaml}]");
        run.StepSeconds(1);
    }

    LocalAdNetwork& Network() { return run.GetPlatform().GetAdNetwork(); }

    // The callback is bound to placement, so it is dropped once that object is destroyed. Its own
    // event shows whether it runs before or after the controller's reports.
    void Offer(AdType type) {
        AdBreak::Show(type, {placement, [this] {
                                 ++grants;
                                 Analytics::SendEvent("Placement");
                             }});
    }

    void CloseAfter(float seconds) {
        run.StepSeconds(seconds);
        // After a failure nothing may be playing, and then there is nothing to close; the checks
        // below the tap hold either way.
        if (Network().Playing()) {
            EXPECT_EQ(Time::Scale(), 0);
            EXPECT_EQ(SoundListener::Volume(), 0);
            run.Tap(run.Get<Rect>("PlaceholderAd/Close")->WorldPosition());
        }
        run.Step();
        EXPECT_FALSE(Network().Playing());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(SoundListener::Volume(), 1);
    }

    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const AnalyticsRecord& record : run.GetPlatform().Journal().Read()) {
            // An event is journaled once per service, so keeping a single service leaves one entry
            // per event, in order.
            if (record.service == "social") {
                names.push_back(record.event);
            }
        }
        return names;
    }

    TestRun run;
    Ref<SceneObject> placement = SceneObject::Create("Placement");
    int grants = 0;
};

struct Outcome {
    const char* name;
    AdType type;
    LocalAdNetwork::Failures failures;
    float secondsWatched;
    int grants;
};

class AdOutcomes : public Ads, public testing::WithParamInterface<Outcome> {};

TEST_P(AdOutcomes, OnlyAWatchedVideoGrantsAndTheGameAlwaysResumes) {
    Network().failures = GetParam().failures;
    Start();
    Offer(GetParam().type);
    CloseAfter(GetParam().secondsWatched);
    EXPECT_EQ(grants, GetParam().grants);
    EXPECT_EQ(Store::GetInt("AdsWatched"), GetParam().grants);

    // Four seconds leave room for a retry, whose first delay is two. A network that failed to
    // start stays without ads even so.
    Network().failures = {};
    run.StepSeconds(4);
    EXPECT_EQ(AdsController::Instance().IsAdReady(GetParam().type), !GetParam().failures.start);
}

// Six seconds earn the rewarded video and one does not, while a skippable one counts even when
// closed after one.
INSTANTIATE_TEST_SUITE_P(Ads, AdOutcomes,
                         testing::Values(Outcome{"RewardedWatched", kRewarded, {}, 6, 1},
                                         Outcome{"RewardedClosedEarly", kRewarded, {}, 1, 0},
                                         Outcome{"RewardedNotLoaded", kRewarded, {.load = true}, 6, 0},
                                         Outcome{"RewardedNotDisplayed", kRewarded, {.display = true}, 6, 0},
                                         Outcome{"NetworkDown", kRewarded, {.start = true}, 6, 0},
                                         Outcome{"SkippableClosedEarly", kSkippable, {}, 1, 1},
                                         Outcome{"SkippableNotLoaded", kSkippable, {.load = true}, 1, 0},
                                         Outcome{"SkippableNotDisplayed", kSkippable, {.display = true}, 1, 0}),
                         [](const auto& outcome) { return outcome.param.name; });

TEST_F(Ads, WatchedVideosAreReportedAfterThePlacementsOwnEvent) {
    // The first video raises the count from 74 to 75, which sends the extra event; the second
    // makes it 76 and sends none.
    Store::SetInt("AdsWatched", 74);
    Start();
    Offer(kRewarded);
    CloseAfter(6);
    Offer(kSkippable);
    CloseAfter(1);
    EXPECT_THAT(Events(), ElementsAre("Placement", "af_ads_success", "af_ads_success_rv", "ads_watched_75_times",
                                      "Placement", "af_ads_success", "af_ads_success_int"));
}

TEST_F(Ads, ASecondRequestLeavesTheRunningVideoAlone) {
    Start();
    Offer(kRewarded);
    run.Step();
    Offer(kSkippable);
    CloseAfter(6);
    EXPECT_EQ(grants, 1);
}

TEST_F(Ads, TheGameResumesEvenIfThePlacementIsGone) {
    Start();
    Offer(kRewarded);
    Destroy(placement);
    CloseAfter(6);
    EXPECT_EQ(grants, 0);
}

TEST_F(Ads, ABareControllerRefusesAndDebugModeGrantsAtOnce) {
    // Without Start the service templates are not loaded, so the request finds no video to show.
    Offer(kRewarded);
    EXPECT_EQ(grants, 0);
    AdsController::Instance().debugMode = true;
    Offer(kRewarded);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AdsController::Instance().count, 0);
}

TEST_F(Ads, FailedLoadsAreRetriedAfterADelayThatDoublesUntilOneSucceeds) {
    // Runs frames until one more load request is made and gives the wait in whole seconds; floor
    // drops the part of a frame by which it overshoots.
    const auto secondsToNextLoad = [this] {
        const int requests = Network().LoadRequests(AdFormat::Rewarded);
        const double start = Time::Now();
        run.StepUntil([&] { return Network().LoadRequests(AdFormat::Rewarded) > requests; });
        return std::floor(Time::Now() - start);
    };
    Network().failures.load = true;
    Start();
    // Start has already used up a second of the first delay, so this wait is not a full one and
    // its length is ignored.
    secondsToNextLoad();
    EXPECT_EQ(secondsToNextLoad(), 4);
    EXPECT_EQ(secondsToNextLoad(), 8);

    // The request just counted can still succeed once the flag is cleared; the next would be 16
    // seconds away. The flag is set again before the video closes, so the load that follows fails,
    // and its retry comes after 2 seconds instead of 16.
    Network().failures.load = false;
    run.StepSeconds(1);
    Offer(kRewarded);
    Network().failures.load = true;
    CloseAfter(1);
    EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST_F(Ads, ChildrenAndPlayersOfUnknownAgeAreRestricted) {
    Start();
    EXPECT_EQ(Network().ageRestricted, true);
    // Thirteen is already old enough. The stored age outlasts the restart and takes effect when
    // the services start again.
    Store::SetInt("AgeSettings", 13);
    run.Restart();
    Start();
    EXPECT_EQ(Network().ageRestricted, false);
}

TEST_F(Ads, TheFirstControllerOutlastsTheScene) {
    Start();
    const Ref first(AdsController::Instance());
    World::Current().UnloadScene();
    // Loads the services a second time; the new controller has to give way to the one that
    // outlived the scene.
    Start();
    EXPECT_THAT(FindAll<AdsController>(), ElementsAre(first));
    EXPECT_TRUE(first->IsAdReady(kRewarded));
}

/// Always has an ad, and counts how many it has shown.
class EagerProvider : public AdsProvider {
public:
    bool IsAdReady(AdType /*type*/) const override { return true; }
    // The completion is never called, so turns advance with the request and not with its result.
    void ShowAd(AdType /*type*/, Callback<bool> /*completion*/) override { ++shown; }

    int shown = 0;
};

REGISTER_COMPONENT(EagerProvider);

TEST_F(Ads, ProvidersAreChosenByParityAndChanceThenByOrder) {
    run.Load(R"(
        - name: Ads
          components: {AdsController: {providers: [Off, Never, Even]}}
          children:
            - {name: Off, components: {EagerProvider: {enabled: false, chance: 100, onEven: true, onOdd: true}}}
            - {name: Never, components: {EagerProvider: {chance: 0, onEven: true}}}
            - {name: Even, components: {EagerProvider: {provider: even, chance: 100, onEven: true}}})");
    run.Step();
    const auto showOne = [this] {
        AdsController::Instance().ShowAd(kSkippable);
        return std::array{run.Get<EagerProvider>("Off")->shown, run.Get<EagerProvider>("Never")->shown,
                          run.Get<EagerProvider>("Even")->shown};
    };
    // The first turn is even: Off is disabled and Never has no chance, which leaves Even. The
    // second is odd, which no enabled provider accepts, so the first enabled one in the list,
    // Never, steps in. By the third Even is gone and Never is again taken by order.
    EXPECT_THAT(showOne(), ElementsAre(0, 0, 1));
    EXPECT_THAT(showOne(), ElementsAre(0, 1, 1));
    AdsController::Instance().RemoveProvider("even");
    EXPECT_THAT(showOne(), ElementsAre(0, 2, 1));
}

}  // namespace
}  // namespace qh
