/*
 * Looks up the kitchen sink and measures the way from the player to a thing.
 */
#include "game/days/tutorials/Surroundings.h"

#include "game/core/scene/GroupNames.h"
#include "game/core/scene/Groups.h"
#include "game/household/objects/Water.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {

KitchenSink KitchenSink::Find() {
    const Thing waterTap = Groups::Instance().FirstOf(GroupNames::kKitchenWaterTap);
    // The water and the basin are sought below the tap's parent. With no tap or no parent, `Thing`
    // stays empty and the finds give null, which `IsRunning` reads as not running.
    const Thing sink = waterTap.object ? waterTap.object->Parent() : nullptr;
    return {waterTap.Find<Switcher>(), sink.Find<Water>(), sink.Find<AbilityInterfaceApplyItem>()};
}

bool KitchenSink::IsRunning() const {
    return water && water->Object().IsActive();
}

Vec3 WayTo(Thing thing) {
    return thing.Place()->Position() - PlayerController::instance->GetTransform().Position();
}

}  // namespace qh
