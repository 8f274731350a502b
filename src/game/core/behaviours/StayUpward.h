#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Keeps its object aligned with the world, whatever its parent does.
class StayUpward : public Component {
public:
    void Frame() override;
};

}  // namespace qh
