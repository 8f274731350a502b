#pragma once

#include "engine/data/CallbackList.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

/// Offers the item on its object to be taken.
class InterfaceCollect : public AbilityInterface {
public:
    static void Describe(Description<InterfaceCollect>& collect);

    void StartInteraction(Ability& ability, const OnInteracted& onInteracted) override;
    const std::type_info& AbilityType() const override;

    CallbackList<> onCollect;
};

}  // namespace qh
