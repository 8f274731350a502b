/*
 * Builds a program for each set of features and keeps it under that set, so a new combination
 * costs a compile in the middle of the frame that first uses it. Use looks the program up, or has
 * Compile join the source pieces and tie their blocks and textures to fixed slots.
 */
#include "engine/render/paint/MeshShaders.h"

#include <string>

#include <fmt/core.h>

#include "engine/render/paint/DrawList.h"
#include "engine/render/paint/MeshShaderSources.h"
#include "engine/render/paint/ShadowMap.h"

namespace qh {
namespace {

/// In the order of the bits of ShaderFeature.
constexpr std::array kFeatureNames{"LIT",          "SKIN",    "TEXTURE", "LIGHTMAP", "DIRT",      "BONES",
                                   "POINT_LIGHTS", "SHADOWS", "ALPHA",   "OUTLINE",  "DEPTH_ONLY"};

// Features of 5, bits 0 and 2, define LIT and TEXTURE. The shadow sizes are written with a decimal
// point because GLSL ES does not turn integers into floats by itself.
std::string Defines(ShaderFeatures features) {
    std::string defines = fmt::format(
        "#define POINT_LIGHT_COUNT {}\n#define BONE_COUNT {}\n#define SHADOW_SIZE {}.0\n#define SHADOW_DEPTH {:.1f}\n",
        Lighting::kMostPointLights, Mesh::kMostBones, ShadowMap::kSize, ShadowMap::kDepth);
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        if ((features >> bit & 1U) != 0) {
            defines += fmt::format("#define {}\n", kFeatureNames[bit]);
        }
    }
    return defines;
}

// One list of varyings serves both stages, so their declarations cannot drift apart.
std::string Stage(std::string_view varyingDirection, std::string_view body) {
    return fmt::format("#define VARYING {}\n{}{}{}", varyingDirection, glsl::kMeshCommon, glsl::kMeshVaryings, body);
}

gl::Program Compile(ShaderFeatures features) {
    gl::Program program(Stage("out", glsl::kMeshVertex), Stage("in", glsl::kMeshFragment), Defines(features));
    // Uniforms are set on the program in use, so this comes before the texture units.
    program.Use();
    program.TieBlock("Frame", MeshShaders::kFrameSlot);
    program.TieBlock("Bones", MeshShaders::kBonesSlot);
    program.Set("colorTexture", MeshShaders::kColorUnit);
    program.Set("lightmap", MeshShaders::kLightmapUnit);
    program.Set("dirtNoise", MeshShaders::kDirtUnit);
    program.Set("shadowMap", MeshShaders::kShadowUnit);
    return program;
}

}  // namespace

void MeshShaders::Use(ShaderFeatures features) {
    auto found = programs.find(features);
    if (found == programs.end()) {
        found = programs.emplace(features, Compile(features)).first;
    }
    found->second.Use();
}

}  // namespace qh
