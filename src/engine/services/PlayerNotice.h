#pragma once

#include <functional>
#include <string>

namespace qh {

/// A message for the player from outside the game's own interface, for trouble such as a damaged save.
struct PlayerNotice {
    std::string key;      ///< Of its text in the game's languages.
    std::string english;  ///< May hold "%%", where `filling` goes.
    std::string filling;

    /// The English words, filled in.
    std::string English() const;
};

using NoticeTranslator = std::function<std::string(const PlayerNotice&)>;

/// Set by whoever knows the player's language. Until it is, notices are in English.
void SetNoticeTranslator(NoticeTranslator translator);
/// The notice's words in the player's language.
std::string NoticeWords(const PlayerNotice& notice);

}  // namespace qh
