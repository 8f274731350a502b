/*
 * Registers three simple abilities and gives the bare-handed one its action.
 */
#include "game/player/abilities/Abilities.h"

#include "engine/data/Description.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

namespace qh {

REGISTER_COMPONENT(AbilityCollect);
REGISTER_COMPONENT(AbilitySwitch);
REGISTER_COMPONENT(AbilityApplyItem);

void WiredAbility::Describe(Description<WiredAbility>& ability) {
    ability.Base<Ability>().Field("onInteracted", &WiredAbility::onInteracted);
}

void AbilityApplyItem::OnInteractedWith(Ref<AbilityInterface> interface) {
    // Interfaces of another kind are ignored. The null item stands for empty hands.
    if (const auto apply = interface.As<AbilityInterfaceApplyItem>()) {
        apply->Apply(nullptr);
    }
}

}  // namespace qh
