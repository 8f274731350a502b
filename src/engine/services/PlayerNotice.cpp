/*
 * Words a notice through the translator set for this run, or in English without one.
 */
#include "engine/services/PlayerNotice.h"

#include <utility>

#include "engine/data/Text.h"
#include "engine/scene/RunLocal.h"

namespace qh {

std::string PlayerNotice::English() const {
    return Replaced(english, "%%", filling);
}

void SetNoticeTranslator(NoticeTranslator translator) {
    RunLocal<NoticeTranslator>() = std::move(translator);
}

std::string NoticeWords(const PlayerNotice& notice) {
    const NoticeTranslator& translator = RunLocal<NoticeTranslator>();
    // Setting an empty function brings the English back.
    return translator ? translator(notice) : notice.English();
}

}  // namespace qh
