/*
 * Describes the three callback lists by name; the header's overrides run them with the other
 * collider as the argument.
 */
#include "game/core/behaviours/TriggerVolumeDelegate.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(TriggerVolumeDelegate);

void TriggerVolumeDelegate::Describe(Description<TriggerVolumeDelegate>& volume) {
    volume.Field("onEnter", &TriggerVolumeDelegate::onEnter)
        .Field("onStay", &TriggerVolumeDelegate::onStay)
        .Field("onExit", &TriggerVolumeDelegate::onExit);
}

}  // namespace qh
