#pragma once

#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

/// Offers the baby for the two-handed carry.
class InterfaceTakeBaby : public AbilityInterface {
public:
    static void Describe(Description<InterfaceTakeBaby>& take);

    /// Its description stays as the scene set it.
    void FirstFrame() override {}
    void StartInteraction(Ability& ability, const OnInteracted& onInteracted) override;
    const std::type_info& AbilityType() const override;

    Ref<Transform> leftHandler;
    Ref<Transform> rightHandler;
};

}  // namespace qh
