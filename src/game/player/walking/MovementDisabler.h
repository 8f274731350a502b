#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Freezes the virtual input and the player while it is enabled.
class MovementDisabler : public Component {
public:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace qh
