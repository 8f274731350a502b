/*
 * Holds the texts of one language in a dictionary on a single object that outlives scene loads.
 * Initialize creates that object once and refills the dictionary on every call; lookups go through
 * Require, which initializes on demand. A key that is not found yields the caller's default and is
 * handed to KeysCatcher.
 */
#include "game/core/localization/Localizer.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/data/Templates.h"
#include "engine/data/Text.h"
#include "engine/scene/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"
#include "engine/services/PlayerNotice.h"
#include "engine/store/Store.h"
#include "game/core/localization/KeysCatcher.h"
#include "game/core/localization/Localization.h"

namespace qh {
namespace {

constexpr const char* kFolder = "localization";
constexpr const char* kFallbackLanguage = "English";
constexpr const char* kSelectedLanguageKey = "SelectedLanguage";

std::string DeviceLanguage() {
    return Platform::Current().GetDevice().Language();
}

}  // namespace

REGISTER_COMPONENT(Localizer);

void Localizer::Initialize(const std::optional<std::string>& lang) {
    Log::Error("Initialize localizer {}", lang.value_or(""));
    if (!instance) {
        // The instance must be set before Read, because Read stores texts through SetString and
        // Require, which would otherwise start Initialize again.
        instance = SceneObject::Create("Localizer")->Add<Localizer>();
        instance->Object().KeepAcrossLoads();
        instance->localizations = LoadTemplates<Localization>(kFolder);
        SetNoticeTranslator(
            [](const PlayerNotice& notice) { return GetString(notice.key, notice.english, notice.filling); });
    }
    // Read only adds or overwrites, so without this, keys that the new language lacks would keep
    // the old language's text.
    instance->dictionary.clear();
    // If the device reports a language that has no file, the second Read loads English and
    // Language() then returns "English". If that fails too, the dictionary stays empty and lookups
    // return their defaults.
    if (!instance->Read(lang.value_or(DeviceLanguage())) && !instance->Read(kFallbackLanguage)) {
        Log::Error("Localizations failes not found!");
    }
}

std::string Localizer::SelectedLanguage() {
    return Store::GetString(kSelectedLanguageKey, DeviceLanguage());
}

void Localizer::SelectLanguage(const std::string& lang) {
    // Only stores the choice; the loaded texts stay until Initialize is called with that language.
    Store::SetString(kSelectedLanguageKey, lang);
}

std::string Localizer::GetString(std::string_view sName, std::string_view defaultValue) {
    const auto& texts = Require().dictionary;
    if (const auto found = texts.find(sName); found != texts.end()) {
        return found->second;
    }
    KeysCatcher::Instance().AddKey(sName, defaultValue);
    return std::string(defaultValue);
}

std::string Localizer::GetString(std::string_view sName, std::string_view defaultValue, std::string_view filling) {
    // The filling also goes into a default text: "Level %%" with "3" gives "Level 3".
    return Replaced(GetString(sName, defaultValue), "%%", filling);
}

void Localizer::SetString(const std::string& sName, const std::string& str) {
    Require().dictionary[sName] = str;
}

std::string Localizer::Language() {
    return instance ? instance->language : "";
}

std::vector<std::string> Localizer::GetLanguages() {
    std::vector<std::string> languages;
    for (const Ref<Localization>& file : LoadTemplates<Localization>(kFolder)) {
        languages.push_back(file->language);
    }
    return languages;
}

std::string Localizer::NextLanguage() {
    std::vector<std::string> distinct;
    for (const std::string& each : GetLanguages()) {
        // GetLanguages has one entry per file. With English listed twice in a row, the step from
        // the first would land on English again and never move on.
        AddOnce(distinct, each);
    }
    if (distinct.empty()) {
        return "";
    }
    // A language without a file counts as the first.
    const size_t position = IndexOf(distinct, Language()) % distinct.size();
    // Of English, French and German, German is at 2 and wraps to (2 + 1) % 3 = 0, English.
    return distinct[(position + 1) % distinct.size()];
}

Asset<Sprite> Localizer::GetLanguageIcon() {
    return instance && instance->currentLocalization ? instance->currentLocalization->icon : nullptr;
}

Localizer& Localizer::Require() {
    if (!instance) {
        // Takes the device language, not the one saved by SelectLanguage.
        Initialize(DeviceLanguage());
        Log::Warning("Localizer not initialized");
    }
    return *instance;
}

bool Localizer::Read(const std::string& lang) {
    // Set even when no file matches, so after a failed Read the language names one without texts.
    language = lang;
    bool found = false;
    for (const Ref<Localization>& file : localizations) {
        if (file->language != language) {
            continue;
        }
        found = true;
        // A language may span several files: all are merged, the last one wins for a repeated key,
        // and its icon is the one reported.
        currentLocalization = file;
        if (file->asset) {
            for (const auto& [key, text] : file->asset->entries) {
                SetString(key, text);
            }
        }
    }
    return found;
}

}  // namespace qh
