/*
 * Writes the per-level ad switches into the store and offers typed lookups in a map of texts.
 * Created and a finished download both go through Apply, which empties the map, stores the
 * switches again and sets ready last. GetValue passes its fallback to a Convert overload as the
 * variable to overwrite, so a Convert that leaves it alone yields the fallback.
 */
#include "game/interface/services/legacy/AdsSettings.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/services/Platform.h"
#include "engine/store/Files.h"
#include "engine/store/Store.h"
#include "game/interface/services/ads/AdsController.h"
#include "game/interface/services/legacy/Logger.h"
#include "game/interface/services/legacy/MarketAddress.h"
#include "game/interface/services/legacy/QuvDownloader.h"

namespace qh {
namespace {

// Levels count from 0: the prefix "Ads.showAds" with {true, false} stores 1 under "Ads.showAds0"
// and 0 under "Ads.showAds1".
void StoreByLevel(std::string_view prefix, const std::vector<bool>& flags) {
    for (size_t level = 0; level < flags.size(); ++level) {
        Store::SetInt(fmt::format("{}{}", prefix, level), flags[level] ? 1 : 0);
    }
}

}  // namespace

REGISTER_COMPONENT(AdsSettings);

void AdsSettings::Describe(Description<AdsSettings>& description) {
    description.Field("scenesList", &AdsSettings::scenesList)
        .Field("showAds", &AdsSettings::showAds)
        .Field("showTopBanner", &AdsSettings::showTopBanner)
        .Field("showAdsOnLoad", &AdsSettings::showAdsOnLoad)
        .Field("adsSettingsURL", &AdsSettings::adsSettingsURL)
        .Field("imageVer", &AdsSettings::imageVer)
        .Method("LoadRemoteSettings", &AdsSettings::LoadRemoteSettings);
}

void AdsSettings::Created() {
    Apply();
}

void AdsSettings::LoadRemoteSettings() {
    const auto keep = [this](const QuvDownloader::DownloadParams& download) {
        ReplaceFile(Platform::Current().DataFolder() + "/Files/AdsSettings.xml", download.bytes);
        Apply();
    };
    // The progress function is empty when this address is already being fetched, so test it before
    // calling it.
    DownloadProgress = QuvDownloader::Instance().Download(MarketAddress(adsSettingsURL), {this, keep}, {});
}

void AdsSettings::Apply() {
    settings.clear();
    if (AdsController::debugLogs) {
        Logger::Instance().Log("Parse meta");
        Logger::Instance().Log(fmt::format("AdsSettings ({}) :", settings.size()));
    }
    StoreByLevel("Ads.showAds", showAds);
    StoreByLevel("Ads.showTopBanner", showTopBanner);
    Store::SetInt("AdsControllerFirstLaunch", 0);
    ready = true;
}

// The match is exact and case-sensitive: "TRUE" or "yes" changes nothing, and the caller's
// fallback stands.
void AdsSettings::Convert(const std::string& text, bool& value) {
    if (text == "1" || text == "true" || text == "True") {
        value = true;
    } else if (text == "0" || text == "false" || text == "False") {
        value = false;
    }
}

void AdsSettings::Convert(const std::string& text, int& value) {
    // On text that does not start with a number, or a number out of range, from_chars leaves value
    // untouched: "abc" with a fallback of 5 gives 5.
    std::from_chars(text.data(), text.data() + text.size(), value);
}

void AdsSettings::Convert(const std::string& text, float& value) {
    std::from_chars(text.data(), text.data() + text.size(), value);
}

}  // namespace qh
