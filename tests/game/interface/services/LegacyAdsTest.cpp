/*
 * Drives the ad provider that shows a downloaded picture, using a web server on this machine, and
 * the test panel that triggers ads by hand. Start loads one scene and sets the provider up before
 * the first frame; FinishDownload then runs frames until the download has ended either way. The
 * picture lands in a cache file that survives a restart, so tests fill that file or compare it
 * directly.
 */
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/scene/Time.h"
#include "engine/store/Files.h"
#include "engine/store/Store.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/interface/services/ads/AdsController.h"
#include "game/interface/services/legacy/ControlScript.h"
#include "game/interface/services/legacy/OwnAdsProvider.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Types calls the panel when its value changes, so setting that dropdown is enough to refresh the
// Ready label.
constexpr const char* kScene = R"(
    - name: Ads
      components:
        AdsController: {providers: [Own], adsSettings: .}
        AdsSettings: {showAds: [false, true]}
      children:
        - name: Own
          components:
            OwnAdsProvider: {provider: own, chance: 50, adCanvas: Poster, imgVertical: Tall, imgHorizontal: Wide}
        - name: Poster
          components: {Canvas: {}}
          children: [{name: Tall, components: {Picture: {}}}, {name: Wide, components: {Picture: {}}}]
    - {name: Downloads, components: {QuvLogger: {console: .}, Label: {}}}
    - {name: Console, tag: Console, components: {Label: {}}}
    - name: Panel
      components:
        ControlScript: {adsProvider: Providers, adType: Types, providers: [Own], adsController: Ads, lblReady: Ready}
      children:
        - {name: Providers, components: {Dropdown: {}}}
        - {name: Types, components: {Dropdown: {onChanged: [{target: Panel, call: ControlScript.AdTypeSelected}]}}}
        - {name: Ready, components: {Label: {}}})";

class LegacyAds : public testing::Test {
protected:
    void Start(bool updateImage) {
        run.Load(kScene);
        own = run.Get<OwnAdsProvider>("Own");
        // Set after loading but before the first frame, so that the download already uses this
        // address.
        own->horizontalImageURL = server.Url("/wide?app=");
        own->updateImage = updateImage;
        run.Step();
    }

    /// The download runs on real time, which no number of frames is sure to cover.
    void FinishDownload() {
        // A failed download leaves imageReady false, so the loop also ends on the mark it searches
        // for in the download log.
        while (!own->imageReady && DownloadLog().find("?????") == std::string::npos) {
            run.Step();
        }
    }

    const std::string& DownloadLog() { return run.Get<Label>("Downloads")->text; }

    LoopbackServer server;
    TestRun run;
    Ref<OwnAdsProvider> own;
    // Built from run's settings, so it has to stay declared after run.
    std::string cache = run.GetSettings().dataFolder + "/Data/horizontalImage.png";
    std::string picture = ReadContent("sprites/ui/card.png");
};

TEST_F(LegacyAds, ADownloadedPictureIsCachedAndNotFetchedTwice) {
    server.Answer(200, picture);
    Start(false);
    // The provider is already fetching this address, and a second request for it is refused while
    // the first is under way.
    EXPECT_FALSE(QuvDownloader::Instance().Download(server.Url("/wide?app=com.quillhaven&market=android"), {}, {}));
    FinishDownload();
    EXPECT_EQ(ReadFile(cache), picture);
    EXPECT_THAT(DownloadLog(), HasSubstr("download progress 100%"));

    run.Restart();
    Start(false);
    EXPECT_TRUE(own->IsAdReady(AdType::interstitial));
    EXPECT_FALSE(own->IsAdReady(AdType::skipablevideo));
    // The server saw one request in all, although the scene was started twice.
    EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("GET /wide?app=com.quillhaven&market=android ")));
}

TEST_F(LegacyAds, BadDownloadsLeaveTheCacheAsItWas) {
    struct Case {
        int status;
        std::string body;
        size_t tries;
    };
    ReplaceFile(cache, picture);
    // A server error and a body that is 9 MiB too long are each tried three times. Half a picture
    // comes with a good status and is not asked for again, but it must not replace the cached file
    // either.
    for (const Case& bad : {Case{500, picture, 3}, Case{200, picture + std::string(9 << 20, 'x'), 3},
                            Case{200, picture.substr(0, picture.size() / 2), 1}}) {
        // The server's list grows over all the cases, so each one is measured from here.
        const size_t earlier = server.Requests().size();
        server.Answer(bad.status, bad.body);
        // With true the provider downloads even though a cached picture exists.
        Start(true);
        FinishDownload();
        EXPECT_FALSE(own->imageReady);
        EXPECT_EQ(server.Requests().size() - earlier, bad.tries);
        EXPECT_EQ(ReadFile(cache), picture);
        run.Restart();
    }
}

TEST_F(LegacyAds, TheTestPanelShowsOurOwnAdWhichStopsTheGameUntilItIsClosed) {
    ReplaceFile(cache, picture);
    Start(false);
    // The second entry of showAds in the scene, stored as 1 for true.
    EXPECT_EQ(Store::GetInt("Ads.showAds1"), 1);
    EXPECT_THAT(run.Get<Dropdown>("Providers")->Options(), ElementsAre("All", "Own"));
    run.Get<Dropdown>("Types")->SetValue(static_cast<int>(AdType::interstitial));
    EXPECT_EQ(run.Get<Label>("Ready")->text, "Ready");

    run.Get<ControlScript>("Panel")->ShowAd();
    EXPECT_TRUE(run.Object("Wide").IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    own->Close();
    EXPECT_FALSE(run.Object("Wide").IsActive());
    EXPECT_EQ(Time::Scale(), 1);

    // The own provider does not serve banners, so the callback gets false. The last two console
    // lines below come from this call, the first two from the panel.
    AdsController::Instance().ShowAd(AdType::banner, {own, [](bool shown) { EXPECT_FALSE(shown); }});
    EXPECT_EQ(run.Get<Label>("Console")->text,
              "ShowAd interstitial  True\nShow own\nShowAd banner  False\nFailed False\n");
}

}  // namespace
}  // namespace qh
