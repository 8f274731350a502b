#pragma once

#include <cstdint>
#include <map>

#include "engine/render/gl/Program.h"

namespace qh {

/// What a surface needs of its shader. Each combination is a program of its own, so no pixel pays for more.
enum ShaderFeature : std::uint16_t {
    kShadeLit = 1U << 0U,
    kShadeSkin = 1U << 1U,
    kShadeTexture = 1U << 2U,
    kShadeLightmap = 1U << 3U,
    kShadeDirt = 1U << 4U,
    kShadeBones = 1U << 5U,
    kShadePointLights = 1U << 6U,
    kShadeShadows = 1U << 7U,
    kShadeAlpha = 1U << 8U,
    kShadeOutline = 1U << 9U,
    kShadeDepthOnly = 1U << 10U,
};

using ShaderFeatures = unsigned;

/// The programs that draw meshes, each compiled when it is first needed.
class MeshShaders {
public:
    enum TextureUnit : std::uint8_t { kColorUnit, kLightmapUnit, kDirtUnit, kShadowUnit };
    enum BlockSlot : std::uint8_t { kFrameSlot, kBonesSlot };

    void Use(ShaderFeatures features);

private:
    std::map<ShaderFeatures, gl::Program> programs;
};

}  // namespace qh
