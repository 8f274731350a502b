/*
 * Shows one full-screen picture as an ad, chosen to fit the screen. Init picks the picture object
 * and address, then LoadImage takes the cached file or starts a download; both routes end in
 * SetImage, which makes the ad ready. ShowAd saves and stops time and sound, and Close puts them
 * back and reports the end to the caller's callback.
 */
#include "game/interface/services/legacy/OwnAdsProvider.h"

#include "engine/audio/SoundListener.h"
#include "engine/data/Description.h"
#include "engine/data/LoadError.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/services/Screen.h"
#include "engine/store/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Picture.h"
#include "game/interface/services/legacy/AdsSettings.h"
#include "game/interface/services/legacy/MarketAddress.h"
#include "game/interface/services/legacy/QuvLogger.h"

namespace qh {

REGISTER_COMPONENT(OwnAdsProvider);

void OwnAdsProvider::Describe(Description<OwnAdsProvider>& own) {
    own.Base<AdsProvider>()
        .Field("adCanvas", &OwnAdsProvider::adCanvas)
        .Field("imgVertical", &OwnAdsProvider::imgVertical)
        .Field("imgHorizontal", &OwnAdsProvider::imgHorizontal)
        .Field("verticalImageURL", &OwnAdsProvider::verticalImageURL)
        .Field("horizontalImageURL", &OwnAdsProvider::horizontalImageURL)
        .Field("gameUrl", &OwnAdsProvider::gameUrl)
        .Field("updateImage", &OwnAdsProvider::updateImage)
        .Method("Close", &OwnAdsProvider::Close)
        .Method("OpenGame", &OwnAdsProvider::OpenGame);
}

void OwnAdsProvider::Init() {
    if (adsSettings) {
        // Each field is its own fallback, so a key that is missing keeps the value set in the
        // scene.
        gameUrl = adsSettings->GetValue("GAMEURL", gameUrl);
        updateImage = adsSettings->GetValue("UPDATEIMAGE", updateImage);
        chance = adsSettings->GetValue(Object().name + "CHANCE", chance);
    }
    adCanvas->Object().SetActive(false);
    imgVertical->Object().SetActive(false);
    imgHorizontal->Object().SetActive(false);

    const Screen& screen = Platform::Current().GetScreen();
    // A square screen counts as vertical: 1000 by 1000 is not wide.
    const bool isWide = screen.width > screen.height;
    orientation = isWide ? Orientation::horizontal : Orientation::vertical;
    img = isWide ? imgHorizontal : imgVertical;
    imageURL = isWide ? horizontalImageURL : verticalImageURL;
    // It must come after the choices above, since CachePath reads orientation, SetImage writes to
    // img and the download uses imageURL.
    LoadImage();
    inited = true;
}

void OwnAdsProvider::LoadImage() {
    // With updateImage set, the cache is not even read. A missing file reaches SetImage as empty
    // bytes, and whenever SetImage returns false the download follows.
    if (!updateImage && SetImage(ReadFile(CachePath()).value_or(""))) {
        return;
    }
    QuvDownloader::Instance().Download(MarketAddress(imageURL), {this, &OwnAdsProvider::OnDownloaded},
                                       {this, &OwnAdsProvider::OnDownloadFailed});
}

void OwnAdsProvider::OnDownloaded(const QuvDownloader::DownloadParams& download) {
    // Decoding comes before writing, so bytes that are no picture never replace a good cached
    // file.
    if (!SetImage(download.bytes)) {
        QuvLogger::LogError(fmt::format("{} is not a picture", download.url));
    } else if (!ReplaceFile(CachePath(), download.bytes)) {
        // The picture is already in use at this point, so a failed write costs only the cached
        // copy.
        QuvLogger::LogWarning(fmt::format("Cannot write {}", CachePath()));
    }
}

void OwnAdsProvider::OnDownloadFailed(const QuvDownloader::DownloadParams& download) {
    QuvLogger::LogError(fmt::format("Cannot download {}: {}", download.url, download.error));
}

bool OwnAdsProvider::SetImage(std::string bytes) {
    try {
        // The path serves as the image's name here; the content comes from bytes.
        Image image(CachePath(), std::move(bytes));
        // The header alone says nothing about the rest.
        image.Decode();
        // Reached only after a full decode, so a failure leaves the earlier sprite and imageReady
        // as they were.
        img->sprite = std::make_shared<const Sprite>(Sprite{std::move(image), {}});
    } catch (const LoadError&) {
        return false;
    }
    imageReady = true;
    return true;
}

std::string OwnAdsProvider::CachePath() const {
    const char* name = orientation == Orientation::horizontal ? "horizontalImage.png" : "verticalImage.png";
    return Platform::Current().DataFolder() + "/Data/" + name;
}

bool OwnAdsProvider::IsAdReady(AdType type) const {
    return type == AdType::interstitial && chance > 0 && imageReady;
}

void OwnAdsProvider::ShowAd(AdType type, Callback<bool> completion) {
    // The second test protects the saved state: a repeated call while the ad is open would save a
    // time scale and volume of 0, and Close would then leave the game stopped and silent.
    if (!IsAdReady(type) || adCanvas->Object().IsSwitchedOn()) {
        AdsProvider::ShowAd(type, std::move(completion));
        return;
    }
    onFinish = std::move(completion);
    timeScale = Time::Scale();
    volume = SoundListener::Volume();
    Time::SetScale(0);
    SoundListener::SetVolume(0);
    adCanvas->Object().SetActive(true);
    img->Object().SetActive(true);
}

void OwnAdsProvider::Close() {
    // A second press does nothing, so the callback runs once per ad and a scale set since then is
    // not overwritten.
    if (!adCanvas->Object().IsSwitchedOn()) {
        return;
    }
    adCanvas->Object().SetActive(false);
    Time::SetScale(timeScale);
    SoundListener::SetVolume(volume);
    // The member is emptied before the call, and time, sound and canvas are already restored, so
    // the callback may itself call ShowAd and store a new one.
    std::exchange(onFinish, nullptr)(true);
}

void OwnAdsProvider::OpenGame() const {
    Platform::Current().GetDevice().OpenLink(gameUrl);
}

}  // namespace qh
