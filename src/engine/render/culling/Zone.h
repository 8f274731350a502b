#pragma once

#include "engine/render/Visual.h"

namespace qh {

/// A room, as a box along the world's axes that reaches to the middle of its walls. What is in it is drawn only from
/// inside it, or through a `Portal`.
class Zone : public Visual {
public:
    static void Describe(Description<Zone>& zone);

    void Prepare(FrameBuilder& frame) const override;

    Vec3 size{1};
    Vec3 center;
};

}  // namespace qh
