/*
 * Connects a seat to the sit ability and offers places from which to reach it. `onSit` runs before
 * the caller is told, while `onStand` waits for a call to `Stand`.
 */
#include "game/player/interfaces/SitPoint.h"

#include "engine/data/Description.h"
#include "game/player/abilities/AbilitySit.h"

namespace qh {

REGISTER_COMPONENT(SitPoint);

void SitPoint::Describe(Description<SitPoint>& seat) {
    seat.Base<AbilityInterface>()
        .Field("accessPoints", &SitPoint::accessPoints)
        .Field("targetPoint", &SitPoint::targetPoint)
        .Field("onSit", &SitPoint::onSit)
        .Field("onStand", &SitPoint::onStand)
        .Field("buisy", &SitPoint::buisy);
}

void SitPoint::StartInteraction(Ability& ability, const OnInteracted& onInteracted) {
    // An occupied seat stays silent: the caller gets no callback and has to cope without one.
    if (ability.Is<AbilitySit>() && !buisy) {
        onSit.Invoke();
        onInteracted(this);
    }
}

const std::type_info& SitPoint::AbilityType() const {
    return typeid(AbilitySit);
}

Ref<Transform> SitPoint::NearestAccess(Vec3 position) const {
    // Compares straight-line distances, height included. On a tie the earlier point in the list
    // wins.
    const auto nearest = std::ranges::min_element(accessPoints, {}, [position](const Ref<Transform>& point) {
        return glm::distance(point->Position(), position);
    });
    return nearest != accessPoints.end() ? *nearest : GetTransform();
}

}  // namespace qh
