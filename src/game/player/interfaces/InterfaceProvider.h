#pragma once

#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

/// Stands in for the interface of a hidden object, such as the woodpile's next log.
class InterfaceProvider : public AbilityInterface {
public:
    static void Describe(Description<InterfaceProvider>& provider);

    void Interact() override;
    void StartInteraction(Ability& ability, const OnInteracted& onInteracted) override;
    const std::type_info& AbilityType() const override;

    Ref<AbilityInterface> providedInterface;
};

}  // namespace qh
