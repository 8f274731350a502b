/*
 * Raises onInteract when the collecting ability starts on this object, and names that ability as
 * the one it answers to.
 */
#include "game/player/legacy/InterfaceStartGame.h"

#include "engine/data/Description.h"
#include "game/core/localization/Localizer.h"
#include "game/player/abilities/Abilities.h"

namespace qh {

REGISTER_COMPONENT(InterfaceStartGame);

void InterfaceStartGame::Describe(Description<InterfaceStartGame>& start) {
    start.Base<AbilityInterface>().Field("onInteract", &InterfaceStartGame::onInteract);
}

void InterfaceStartGame::Init() {
    description = Localizer::GetString("startnewday", description);
}

void InterfaceStartGame::StartInteraction(Ability& ability, const OnInteracted& /*onInteracted*/) {
    if (ability.Is<AbilityCollect>()) {
        // Other abilities are ignored, and onInteracted is not called, so listeners of onInteract
        // are the ones that react.
        onInteract.Invoke();
    }
}

const std::type_info& InterfaceStartGame::AbilityType() const {
    return typeid(AbilityCollect);
}

}  // namespace qh
