#pragma once

#include "engine/math/Color.h"
#include "engine/render/Visual.h"

namespace qh {

/// While it is enabled, draws a rim round the meshes on and below its object. They need normals.
class Outline : public Visual {
public:
    static void Describe(Description<Outline>& outline);

    void Prepare(FrameBuilder& frame) const override;

    Color color{1, 0.85F, 0.25F};
    float width = 0.02F;  ///< Metres.
};

}  // namespace qh
