#pragma once

#include "engine/render/paint/DrawList.h"

namespace qh {

/// The patch round the viewer in which moving things cast shadows at the higher quality level.
struct ShadowMap {
    static constexpr int kSize = 2048;   ///< Texels to a side.
    static constexpr float kWidth = 24;  ///< Metres to a side.
    static constexpr float kDepth = 24;  ///< Metres along the light.

    /// From the world to the patch's clip space.
    static Mat4 Matrix(Vec3 eye, Vec3 towardsSun) {
        // Steeper than the light, so that a cast shadow lies on the blob shadow rather than beside it.
        const Quat toLight = glm::conjugate(RotationFacing(-(towardsSun + kUp), kForward));
        // Moving by whole texels keeps the edges from crawling as the camera moves.
        const float texel = kWidth / kSize;
        const Vec3 middle = glm::round(toLight * eye / texel) * texel;
        const Vec3 scale = 2.0F / Vec3(kWidth, kWidth, kDepth);
        return Compose(-middle * scale, kNoRotation, scale) * glm::mat4_cast(toLight);
    }
};

}  // namespace qh
