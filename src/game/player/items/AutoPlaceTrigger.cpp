/*
 * Marks a volume for `Item::TriggerEntered`, which looks for this component and does the sending
 * back itself. The handler here serves only the `actioner`, whose item is set before `Take` runs.
 */
#include "game/player/items/AutoPlaceTrigger.h"

#include "engine/data/Description.h"
#include "game/player/legacy/Actioner.h"
#include "game/player/legacy/InteractableItem.h"

namespace qh {

REGISTER_COMPONENT(AutoPlaceTrigger);

void AutoPlaceTrigger::Describe(Description<AutoPlaceTrigger>& volume) {
    volume.Field("target", &AutoPlaceTrigger::target)
        .Field("place", &AutoPlaceTrigger::place)
        .Field("actioner", &AutoPlaceTrigger::actioner);
}

void AutoPlaceTrigger::TriggerEntered(Ref<Collider> /*other*/) {
    if (actioner) {
        actioner->interactableItem = target;
        actioner->Take();
    }
}

}  // namespace qh
