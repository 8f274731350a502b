#include "game/household/objects/BottlePacifier.h"

#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/DirtyScript.h"
#include "game/player/items/AutoPlaceTrigger.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(BottlePacifier);

void BottlePacifier::Describe(Description<BottlePacifier>& teat) {
    teat.Field("rb", &BottlePacifier::rb)
        .Field("col", &BottlePacifier::col)
        .Field("bottle", &BottlePacifier::bottle)
        .Field("ds", &BottlePacifier::ds)
        .Method("ApplyItem", &BottlePacifier::ApplyItem)
        .Method("Taked", &BottlePacifier::Taked);
}

void BottlePacifier::TriggerEntered(Ref<Collider> other) {
    // Its item has just been sent back to its own start, but it has to travel with the bottle.
    if (bottle && other->Get<AutoPlaceTrigger>()) {
        bottle->FixPacifier();
    }
}

bool BottlePacifier::IsAppropriate(Ref<Item> item) const {
    return item && item->Get<BabyBottle>();
}

void BottlePacifier::ApplyItem(Ref<Item> item) {
    const Ref<BabyBottle> offered = item ? item->Get<BabyBottle>() : nullptr;
    if (!offered) {
        return;
    }
    // A bottle that has a teat refuses this one, which then stays where it is.
    if (bottle && !offered->WithPacifier()) {
        bottle->PacifierRemoved();
    }
    offered->PutOnPacifier(this);
}

void BottlePacifier::Taked() {
    if (bottle) {
        bottle->PacifierRemoved();
        bottle = nullptr;
        col->SetTrigger(false);
    }
}

void BottlePacifier::SitOn(Ref<BabyBottle> carrier) {
    bottle = carrier;
    rb->SetKinematic(true);
    col->SetTrigger(true);
    Object().SetParent(carrier->Object());
}

}  // namespace qh
