/*
 * Captures a world scale at creation, unless one is set, for RestoreScale to apply.
 */
#include "game/core/legacy/ScaleKeeper.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(ScaleKeeper);

void ScaleKeeper::Describe(Description<ScaleKeeper>& keeper) {
    keeper.Field("scale", &ScaleKeeper::scale).Method("RestoreScale", &ScaleKeeper::RestoreScale);
}

void ScaleKeeper::Created() {
    constexpr float kUnsetSquaredLength = 0.001F;
    // A scale of 0.01 on each axis has squared length 0.0003 and so counts as unset.
    if (glm::dot(scale, scale) < kUnsetSquaredLength) {
        scale = GetTransform().WorldScale();
    }
}

}  // namespace qh
