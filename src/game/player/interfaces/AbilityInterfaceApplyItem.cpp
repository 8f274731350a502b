/*
 * Connects an object to the apply-item ability. `StartInteraction` only reports back to the
 * caller; the effect itself comes from a separate call to `Apply`, and `IsAppropriateItem` does
 * not guard that call.
 */
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"

#include "engine/data/Description.h"
#include "game/player/abilities/Abilities.h"

namespace qh {

REGISTER_COMPONENT(AbilityInterfaceApplyItem);

void AbilityInterfaceApplyItem::Describe(Description<AbilityInterfaceApplyItem>& apply) {
    apply.Base<AbilityInterface>()
        .Field("targetPoint", &AbilityInterfaceApplyItem::targetPoint)
        .Field("onApply", &AbilityInterfaceApplyItem::onApply)
        .Field("appropriatanceProvider", &AbilityInterfaceApplyItem::appropriatanceProvider);
}

void AbilityInterfaceApplyItem::Init() {
    AbilityInterface::Init();
    // The provider is looked up once, here. Changing `appropriatanceProvider` later has no effect
    // until `Init` runs again.
    if (appropriatanceProvider) {
        _appropriatanceProvider = appropriatanceProvider->Get<IAppropriatanceProvider>();
    }
}

void AbilityInterfaceApplyItem::StartInteraction(Ability& ability, const OnInteracted& onInteracted) {
    if (ability.Is<AbilityApplyItem>()) {
        onInteracted(this);
    }
}

const std::type_info& AbilityInterfaceApplyItem::AbilityType() const {
    return typeid(AbilityApplyItem);
}

bool AbilityInterfaceApplyItem::IsAppropriateItem(Ref<Item> item) const {
    // Also true for each item before `Init` has run, or if the given object carries no provider
    // component.
    return !_appropriatanceProvider || _appropriatanceProvider->IsAppropriate(item);
}

}  // namespace qh
