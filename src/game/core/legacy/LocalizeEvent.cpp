/*
 * Runs callback lists chosen by Localizer's language, once, in the first frame.
 */
#include "game/core/legacy/LocalizeEvent.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/core/localization/Localizer.h"

namespace qh {

REGISTER_COMPONENT(LocalizeEvent);

void LocalizeEvent::LocalizedEvent::Describe(Description<LocalizedEvent>& event) {
    event.Field("language", &LocalizedEvent::language).Field("onLocalize", &LocalizedEvent::onLocalize);
}

void LocalizeEvent::Describe(Description<LocalizeEvent>& localize) {
    localize.Field("events", &LocalizeEvent::events);
}

void LocalizeEvent::FirstFrame() {
    const std::string language = Localizer::Language();
    Log::Error("Language: {}", language);
    bool matched = false;
    for (LocalizedEvent& event : events) {
        if (event.language == "Any" || event.language == language) {
            // "Any" runs without counting as a match, so a list of just "Any" and "Default" runs
            // both.
            matched = matched || event.language == language;
            event.onLocalize.Invoke();
        }
    }
    for (LocalizedEvent& event : events) {
        // This needs a second pass, because the matching entry may stand after "Default" in the
        // list.
        if (!matched && event.language == "Default") {
            event.onLocalize.Invoke();
        }
    }
}

}  // namespace qh
