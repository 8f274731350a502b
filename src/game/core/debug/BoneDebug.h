#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Draws the skeleton below its object with debug lines.
class BoneDebug : public Component {
public:
    void Frame() override;
};

}  // namespace qh
