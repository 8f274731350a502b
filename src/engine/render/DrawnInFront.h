#pragma once

#include "engine/render/Visual.h"

namespace qh {

/// Draws the meshes and sprites on and below its object over the rest of the world, so that first-person arms and
/// what they hold never sink into a wall.
class DrawnInFront : public Visual {
public:
    void Prepare(FrameBuilder& frame) const override;
};

}  // namespace qh
