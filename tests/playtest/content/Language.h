#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/content/Findings.h"

namespace qh::playtest {

/// The texts of one language, as its files have them.
class Language {
public:
    /// Every language that the game ships. A key that is empty, or given twice with different texts, is a finding.
    static std::vector<Language> LoadAll(Findings& findings);

    /// Finds the keys that only `other` has, and the texts that lack a "%%" of `other`'s or were left in its words.
    void CompareWith(const Language& other, Findings& findings) const;
    /// Finds the keys that objects of the scene and of the loaded templates would ask for, hidden ones included.
    void CheckObjects(Findings& findings) const;
    /// Whether every word of a text occurs somewhere in the language's files.
    bool HasWordsOf(std::string_view text) const;

    std::string name;

private:
    void Add(const std::string& key, const std::string& text, Findings& findings);

    std::map<std::string, std::string> texts;
    std::set<std::string, std::less<>> words;
};

}  // namespace qh::playtest
