#pragma once

#include <map>
#include <optional>

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class Localization;
struct Sprite;

/// The texts of the current language. Its object survives scene loads.
class Localizer : public Component {
public:
    /// Builds the table for a language, or for the device's. One without a file falls back to English.
    static void Initialize(const std::optional<std::string>& lang);
    /// The language that the player chose, or else the device's.
    static std::string SelectedLanguage();
    static void SelectLanguage(const std::string& lang);

    /// A missing key gives `defaultValue` and is recorded by the `KeysCatcher`.
    static std::string GetString(std::string_view sName, std::string_view defaultValue);
    /// The same, with `filling` in place of "%%".
    static std::string GetString(std::string_view sName, std::string_view defaultValue, std::string_view filling);
    static void SetString(const std::string& sName, const std::string& str);

    static bool Inited() { return static_cast<bool>(instance); }
    static std::string Language();
    /// The language of every file, in the folder's order; one with several files stands several times.
    static std::vector<std::string> GetLanguages();
    /// The first language after the current one that differs from it. Empty when there are no files.
    static std::string NextLanguage();
    static Asset<Sprite> GetLanguageIcon();

private:
    static Localizer& Require();
    /// Whether the language has any file.
    bool Read(const std::string& lang);

    inline static Ref<Localizer> instance;

    std::string language;
    std::vector<Ref<Localization>> localizations;
    Ref<Localization> currentLocalization;
    std::map<std::string, std::string, std::less<>> dictionary;
};

}  // namespace qh
