#pragma once

#include "engine/data/CallbackList.h"
#include "game/player/interfaces/AbilityInterface.h"

namespace qh {

/// A seat that the sit ability walks the player onto.
class SitPoint : public AbilityInterface {
public:
    static void Describe(Description<SitPoint>& seat);

    void StartInteraction(Ability& ability, const OnInteracted& onInteracted) override;
    const std::type_info& AbilityType() const override;

    void Stand() { onStand.Invoke(); }
    /// The access point nearest to `position`, or the seat's own transform when it has none.
    Ref<Transform> NearestAccess(Vec3 position) const;

    std::vector<Ref<Transform>> accessPoints;
    Ref<Transform> targetPoint;  ///< Where the player object rests while she sits.
    CallbackList<> onSit;
    CallbackList<> onStand;
    bool buisy = false;  ///< The seat refuses her.
};

}  // namespace qh
