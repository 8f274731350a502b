/*
 * Once the localizer is ready, writes one label to the interfaces on its object, leaving those
 * that are not set up yet for a later frame.
 */
#include "game/player/interfaces/InterfaceInfo.h"

#include "engine/data/Description.h"
#include "game/core/localization/Localizer.h"

namespace qh {

REGISTER_COMPONENT(InterfaceInfo);

void InterfaceInfo::Describe(Description<InterfaceInfo>& info) {
    info.Base<AbilityInterface>()
        .Field("localizationKey", &InterfaceInfo::localizationKey)
        .Field("log", &InterfaceInfo::log);
}

void InterfaceInfo::Frame() {
    if (inited || !Localizer::Inited()) {
        return;
    }
    for (Ref<AbilityInterface>& interface : toLocalize) {
        // It accepts itself without the flag, since its own `inited` turns true only when the list
        // is empty and would otherwise hold the list up forever.
        if (interface && (interface == this || interface->inited)) {
            interface->description = Localizer::GetString(localizationKey, description);
            interface = nullptr;
        }
    }
    std::erase(toLocalize, nullptr);
    inited = toLocalize.empty();
}

}  // namespace qh
