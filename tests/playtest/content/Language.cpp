/*
 * Merges the localization files into one Language per language name and checks these against each
 * other, against the scene's objects and against shown text. LoadAll fills two stores through Add:
 * the texts by key, which CompareWith and CheckObjects search, and the set of words, which
 * HasWordsOf searches. Words are compared byte by byte, so upper and lower case differ.
 */
#include "playtest/content/Language.h"

#include <algorithm>
#include <cctype>

#include "engine/data/Templates.h"
#include "engine/scene/World.h"
#include "game/core/localization/Localization.h"
#include "game/core/localization/LocalizeText.h"
#include "game/player/interfaces/InterfaceCollect.h"

namespace qh::playtest {
namespace {

constexpr unsigned char kLastAscii = 127;
constexpr std::string_view kBullet = "•";

/// Every byte of a character beyond ASCII counts as a letter.
bool IsLetter(unsigned char byte) {
    return byte > kLastAscii || std::isalpha(byte) != 0;
}

// Splits at whatever is not a letter: "Don't use %% cups" gives Don, t, use and cups. The views
// point into `text`, which must outlive them. A bullet is made of bytes beyond ASCII and would
// pass as a word, so one that stands alone is left out.
std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (const auto* start = text.begin(); (start = std::find_if(start, text.end(), IsLetter)) != text.end();) {
        const auto* end = std::find_if_not(start, text.end(), IsLetter);
        if (const std::string_view word(std::exchange(start, end), end); word != kBullet) {
            words.push_back(word);
        }
    }
    return words;
}

bool HasGap(std::string_view text) {
    return text.find("%%") != std::string_view::npos;
}

}  // namespace

std::vector<Language> Language::LoadAll(Findings& findings) {
    std::vector<Language> languages;
    for (const Ref<Localization>& file : LoadTemplates<Localization>("localization")) {
        auto language = std::ranges::find(languages, file->language, &Language::name);
        if (language == languages.end()) {
            // Adding an element can move the others, so the iterator has to be taken anew.
            language = languages.emplace(language);
            language->name = file->language;
        }
        for (const auto& [key, text] : file->asset->entries) {
            language->Add(key, text, findings);
        }
    }
    return languages;
}

void Language::Add(const std::string& key, const std::string& text, Findings& findings) {
    // emplace keeps the first text of a key. A different later one is reported and not stored,
    // though its words are still added below.
    if (texts.emplace(key, text).first->second != text) {
        findings.errors.Add("{} has two texts for {}", name, key);
    }
    if (text.empty()) {
        findings.missingKeys.Add("{} has an empty text for {}", name, key);
    }
    for (const std::string_view word : WordsOf(text)) {
        words.emplace(word);
    }
}

// Works one way only: keys that `other` lacks come to light when the two change places.
void Language::CompareWith(const Language& other, Findings& findings) const {
    for (const auto& [key, theirs] : other.texts) {
        const auto own = texts.find(key);
        if (own == texts.end()) {
            findings.missingKeys.Add("{} lacks {}", name, key);
        } else if (HasGap(theirs) && !HasGap(own->second)) {
            findings.errors.Add("{} has no %% in {}", name, key);
        } else if (own->second == theirs && WordsOf(theirs).size() > 1 && name < other.name) {
            // A single word may well be alike in two languages, so only longer texts count. The
            // order of the names lets one direction alone report the pair: English against French
            // does, French against English does not.
            findings.missingKeys.Add("{} is the same in {} and {}", key, name, other.name);
        }
    }
}

void Language::CheckObjects(Findings& findings) const {
    const auto require = [&](const std::string& key) {
        if (!texts.contains(key)) {
            findings.missingKeys.Add("{} lacks {}", name, key);
        }
    };
    for (const Ref<SceneObject>& root : World::Current().Roots()) {
        for (const Ref<LocalizeText>& text : root->GetAllInChildren<LocalizeText>(Hidden::Include)) {
            require(text->key);
        }
        for (const Ref<InterfaceCollect>& item : root->GetAllInChildren<InterfaceCollect>(Hidden::Include)) {
            // An object called Milk needs the key itemMilk.
            require("item" + item->Object().name);
        }
    }
}

bool Language::HasWordsOf(std::string_view text) const {
    // A text without letters, such as "12:30", has no words and passes.
    return std::ranges::all_of(WordsOf(text), [this](std::string_view word) { return words.contains(word); });
}

}  // namespace qh::playtest
