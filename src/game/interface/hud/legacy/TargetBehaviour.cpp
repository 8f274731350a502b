/*
 * Adds its target to the scene's `OffScreenIndicator`, which must exist by the time this component
 * is enabled.
 */
#include "game/interface/hud/legacy/TargetBehaviour.h"

#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "game/interface/hud/legacy/OffScreenIndicator.h"

namespace qh {

REGISTER_COMPONENT(TargetBehaviour);

void TargetBehaviour::Describe(Description<TargetBehaviour>& behaviour) {
    behaviour.Field("target", &TargetBehaviour::target).Field("indicatorTemplate", &TargetBehaviour::indicatorTemplate);
}

void TargetBehaviour::Enabled() {
    // With both flags false, an entry for the same transform is neither replaced nor made to share
    // its indicator.
    FindFirst<OffScreenIndicator>()->AddTarget(target, *indicatorTemplate, false, false);
}

}  // namespace qh
