/*
 * Puts the target's object on place once, in the first frame; both references must be set, as
 * neither is checked.
 */
#include "game/player/legacy/AutoPlace.h"

#include "engine/data/Description.h"
#include "game/player/legacy/InteractableItem.h"

namespace qh {

REGISTER_COMPONENT(AutoPlace);

void AutoPlace::Describe(Description<AutoPlace>& placer) {
    placer.Field("target", &AutoPlace::target).Field("place", &AutoPlace::place);
}

void AutoPlace::FirstFrame() {
    place->Place(target->Object());
}

}  // namespace qh
