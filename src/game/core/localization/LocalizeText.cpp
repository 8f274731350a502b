/*
 * Looks up its key in Localizer and writes the result to the label beside it.
 */
#include "game/core/localization/LocalizeText.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "game/core/localization/Localizer.h"

namespace qh {

REGISTER_COMPONENT(LocalizeText);

void LocalizeText::Describe(Description<LocalizeText>& localize) {
    localize.Field("key", &LocalizeText::key).Method("Localize", &LocalizeText::Localize);
}

void LocalizeText::Localize() {
    textField = Get<Label>();
    textField->text = Localizer::GetString(key, textField->text);
    // The lookup has run by now; the path in the log tells which object lacks a key.
    if (key.empty()) {
        Log::Error("??? {}", Object().Path());
    }
}

}  // namespace qh
