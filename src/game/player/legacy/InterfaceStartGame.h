#pragma once

#include "engine/data/CallbackList.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

/// An object that starts the next day when she reaches for it.
class InterfaceStartGame : public AbilityInterface {
public:
    static void Describe(Description<InterfaceStartGame>& start);

    void Init() override;
    void StartInteraction(Ability& ability, const OnInteracted& onInteracted) override;
    const std::type_info& AbilityType() const override;

    CallbackList<> onInteract;
};

}  // namespace qh
