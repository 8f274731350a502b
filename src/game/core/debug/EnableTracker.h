#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Logs when its object is shown, hidden and destroyed.
class EnableTracker : public Component {
public:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
};

}  // namespace qh
