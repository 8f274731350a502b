#include "game/core/localization/LocalizeText.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "game/core/localization/Localizer.h"

namespace qh {

REGISTER_COMPONENT(LocalizeText);
REGISTER_COMPONENT(Localizator);

void LocalizeText::Describe(Description<LocalizeText>& localize) {
    localize.Field("key", &LocalizeText::key).Method("Localize", &LocalizeText::Localize);
}

void LocalizeText::Localize() {
    textField = Get<Label>();
    textField->text = Localizer::GetString(key, textField->text);
    if (key.empty()) {
        Log::Error("??? {}", Object().Path());
    }
}

void Localizator::Describe(Description<Localizator>& localizator) {
    localizator.Field("lables", &Localizator::lables)
        .Field("names", &Localizator::names)
        .Method("Localize", &Localizator::Localize);
}

void Localizator::Localize() {
    for (size_t i = 0; i < std::min(lables.size(), names.size()); ++i) {
        lables[i]->text = Localizer::GetString(names[i], lables[i]->text);
    }
}

}  // namespace qh
