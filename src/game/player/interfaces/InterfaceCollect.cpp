/*
 * Connects an object to the collect ability; an ability of another kind gets no answer.
 */
#include "game/player/interfaces/InterfaceCollect.h"

#include "engine/data/Description.h"
#include "game/player/abilities/Abilities.h"

namespace qh {

REGISTER_COMPONENT(InterfaceCollect);

void InterfaceCollect::Describe(Description<InterfaceCollect>& collect) {
    collect.Base<AbilityInterface>().Field("onCollect", &InterfaceCollect::onCollect);
}

void InterfaceCollect::StartInteraction(Ability& ability, const OnInteracted& onInteracted) {
    if (ability.Is<AbilityCollect>()) {
        // The object's own listeners run before the caller is told, so their changes are already
        // made when `onInteracted` runs.
        onCollect.Invoke();
        onInteracted(this);
    }
}

const std::type_info& InterfaceCollect::AbilityType() const {
    return typeid(AbilityCollect);
}

}  // namespace qh
