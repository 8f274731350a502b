#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qh {

/// While its panel is shown, a stage with a camera of its own takes the place of the house and of the canvases
/// behind the panel, so that the player sees what an item does to the baby.
class FittingRoom : public Component {
public:
    static void Describe(Description<FittingRoom>& room);

    void Enabled() override;
    void Disabled() override;

    Ref<SceneObject> stage;

private:
    void SwitchOff(Ref<Component> component);

    std::vector<Ref<Component>> switchedOff;
};

}  // namespace qh
