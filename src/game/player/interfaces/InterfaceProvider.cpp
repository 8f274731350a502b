/*
 * Forwards interactions to another interface and reports that one's ability type, so the same
 * ability fits both. The callback gets whatever the inner interface passes, not this provider.
 * While `providedInterface` is empty, interactions do nothing and the callback is not called.
 */
#include "game/player/interfaces/InterfaceProvider.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(InterfaceProvider);

void InterfaceProvider::Describe(Description<InterfaceProvider>& provider) {
    provider.Base<AbilityInterface>().Field("providedInterface", &InterfaceProvider::providedInterface);
}

void InterfaceProvider::Interact() {
    if (providedInterface) {
        providedInterface->Interact();
    }
}

void InterfaceProvider::StartInteraction(Ability& ability, const OnInteracted& onInteracted) {
    if (providedInterface) {
        providedInterface->StartInteraction(ability, onInteracted);
    }
}

const std::type_info& InterfaceProvider::AbilityType() const {
    return providedInterface ? providedInterface->AbilityType() : AbilityInterface::AbilityType();
}

}  // namespace qh
