#pragma once

#include <vector>

#include "engine/render/gl/State.h"
#include "engine/render/paint/DrawList.h"
#include "engine/render/paint/MeshShaders.h"

namespace qh {

enum class MeshPass : std::uint8_t { ShadowCasters, Solid, Outlines, Transparent, TransparentInFront };

/// What may differ between the copies in one draw call.
struct MeshInstance {
    PoseRows pose;
    Color tint;
    float dirt = 0;
    float dirtScale = 0;  ///< Cubes of noise to a unit of the mesh.
    float gloss = 0;
    float outlineWidth = 0;
};

/// One draw call: copies of one part of a mesh.
struct MeshBatch {
    const MeshDraw* draw = nullptr;  ///< The first copy.
    MeshPass pass = MeshPass::Solid;
    ShaderFeatures features = 0;
    gl::Faces faces = gl::Faces::Front;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 0;
};

/// Puts a frame's meshes in order and joins equal ones: solid from front to back, transparent from back to front.
class MeshBatches {
public:
    void Build(const DrawList& list, bool shadows);

    const std::vector<MeshBatch>& Batches() const { return batches; }
    const std::vector<MeshInstance>& Instances() const { return instances; }

private:
    struct Entry {
        MeshBatch batch;
        float order = 0;
        bool taken = false;
    };

    void AddEntries(const MeshDraw& draw, const DrawList& list, bool shadows);

    std::vector<Entry> entries;
    std::vector<MeshBatch> batches;
    std::vector<MeshInstance> instances;
};

}  // namespace qh
