/*
 * Base for the things an ability can act on: by default it answers to the plain `Ability` type and
 * interacts with nothing.
 */
#include "game/player/interfaces/AbilityInterface.h"

#include "engine/data/Description.h"
#include "game/core/localization/Localizer.h"
#include "game/player/abilities/Ability.h"

namespace qh {

REGISTER_COMPONENT(AbilityInterface);

void AbilityInterface::Describe(Description<AbilityInterface>& interface) {
    interface.Field("description", &AbilityInterface::description).Method("Interact", &AbilityInterface::Interact);
}

void AbilityInterface::Init() {
    // An object named "Lamp" looks up "itemLamp". `InterfaceInfo` waits for `inited`, so that this
    // lookup cannot overwrite its label.
    description = Localizer::GetString("item" + Object().name, description);
    inited = true;
}

const std::type_info& AbilityInterface::AbilityType() const {
    return typeid(Ability);
}

}  // namespace qh
