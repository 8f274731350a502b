#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Shows an object only while the player has something in her hands.
class WhileHolding : public Component {
public:
    static void Describe(Description<WhileHolding>& holding);

    void Frame() override;

    Ref<SceneObject> shown;
};

}  // namespace qh
