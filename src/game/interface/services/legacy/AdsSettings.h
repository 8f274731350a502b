#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qh {

/// Ad settings that could be tuned from afar. Nothing fetches any, so it is ready at once and has none.
class AdsSettings : public Component {
public:
    static void Describe(Description<AdsSettings>& description);

    void Created() override;

    /// Fetches the settings file into the data folder. Nothing is taken over from it.
    void LoadRemoteSettings();

    /// `T` is bool, int, float or string. A key that is missing, or whose text is no `T`, gives the fallback.
    template <class T>
    T GetValue(const std::string& key, T fallback) const {
        if (const auto found = settings.find(key); found != settings.end()) {
            Convert(found->second, fallback);
        }
        return fallback;
    }

    std::vector<std::string> scenesList;
    std::vector<bool> showAds;  ///< By level, as is the next.
    std::vector<bool> showTopBanner;
    bool showAdsOnLoad = false;
    std::string adsSettingsURL;
    int imageVer = 0;
    std::map<std::string, std::string> settings;
    bool ready = false;
    std::function<float()> DownloadProgress;

private:
    static void Convert(const std::string& text, bool& value);
    static void Convert(const std::string& text, int& value);
    static void Convert(const std::string& text, float& value);
    static void Convert(const std::string& text, std::string& value) { value = text; }

    void Apply();
};

}  // namespace qh
