#pragma once

#include "engine/ui/ScreenTarget.h"

namespace qh {

/// Registers a target with the scene's `OffScreenIndicator` whenever it is enabled.
class TargetBehaviour : public Component {
public:
    static void Describe(Description<TargetBehaviour>& behaviour);

    void Enabled() override;

    ScreenTarget target;
    Ref<SceneObject> indicatorTemplate;
};

}  // namespace qh
