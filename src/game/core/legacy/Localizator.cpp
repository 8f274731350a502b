/*
 * Replaces the text of each label by a Localizer lookup, in the first frame and whenever Localize
 * is called.
 */
#include "game/core/legacy/Localizator.h"

#include <algorithm>

#include "engine/data/Description.h"
#include "engine/ui/Label.h"
#include "game/core/localization/Localizer.h"

namespace qh {

REGISTER_COMPONENT(Localizator);

void Localizator::Describe(Description<Localizator>& localizator) {
    localizator.Field("lables", &Localizator::lables)
        .Field("names", &Localizator::names)
        .Method("Localize", &Localizator::Localize);
}

void Localizator::Localize() {
    for (size_t i = 0; i < std::min(lables.size(), names.size()); ++i) {
        // The present text is the default, so a missing key leaves the label unchanged.
        lables[i]->text = Localizer::GetString(names[i], lables[i]->text);
    }
}

}  // namespace qh
