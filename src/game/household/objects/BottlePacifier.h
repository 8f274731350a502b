#pragma once

#include "engine/scene/Component.h"
#include "game/player/interfaces/IAppropriatanceProvider.h"

namespace qh {

class BabyBottle;
class Body;
class DirtyScript;

/// A bottle's teat: an item of its own, which rides on the bottle once it is put on.
class BottlePacifier : public Component, public IAppropriatanceProvider {
public:
    static void Describe(Description<BottlePacifier>& teat);

    void TriggerEntered(Ref<Collider> other) override;

    /// A bottle.
    bool IsAppropriate(Ref<Item> item) const override;
    /// Goes onto the bottle in her hand.
    void ApplyItem(Ref<Item> item);
    /// Comes off its bottle, if it is on one.
    void Taked();
    /// For the bottle to call.
    void SitOn(Ref<BabyBottle> carrier);

    Ref<Body> rb;
    Ref<Collider> col;
    Ref<BabyBottle> bottle;
    Ref<DirtyScript> ds;
};

}  // namespace qh
