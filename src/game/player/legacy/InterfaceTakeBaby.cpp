/*
 * Answers the baby-taking ability by handing itself to the callback, and exposes two hand
 * transforms to the scene data.
 */
#include "game/player/legacy/InterfaceTakeBaby.h"

#include "engine/data/Description.h"
#include "game/player/legacy/AbilityTakeBaby.h"

namespace qh {

REGISTER_COMPONENT(InterfaceTakeBaby);

void InterfaceTakeBaby::Describe(Description<InterfaceTakeBaby>& take) {
    take.Base<AbilityInterface>()
        .Field("leftHandler", &InterfaceTakeBaby::leftHandler)
        .Field("rightHandler", &InterfaceTakeBaby::rightHandler);
}

void InterfaceTakeBaby::StartInteraction(Ability& ability, const OnInteracted& onInteracted) {
    if (ability.Is<AbilityTakeBaby>()) {
        // The callback is called at once, within this call; for another ability it isn't called at
        // all.
        onInteracted(this);
    }
}

const std::type_info& InterfaceTakeBaby::AbilityType() const {
    return typeid(AbilityTakeBaby);
}

}  // namespace qh
