/*
 * Holds the programs, cached uploads and frame buffers for drawing meshes: Prepare fills the
 * buffers once, and Paint reuses them for each pass.
 */
#pragma once

#include <optional>

#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/paint/GpuCache.h"
#include "engine/render/paint/MeshBatches.h"

namespace qh {

/// Draws the meshes of a frame, one pass at a time.
class MeshPainter {
public:
    /// Comes before the frame's passes.
    void Prepare(const DrawList& list, bool shadows);
    // Needs the same, unchanged list that Prepare got, because the batches point into it.
    void Paint(const DrawList& list, MeshPass pass);

private:
    struct GpuMesh {
        gl::Buffer vertices{gl::BufferKind::Vertices, gl::Usage::Lasting};
        gl::Buffer indices{gl::BufferKind::Indices, gl::Usage::Lasting};
        gl::VertexArray layout;
    };

    static GpuMesh Upload(const Mesh& mesh);
    void BindTextures(const MeshBatch& batch);
    void BindBones(const DrawList& list, const MeshDraw& draw) const;
    void Draw(const MeshBatch& batch);

    MeshBatches batches;
    MeshShaders shaders;
    // The cache shares ownership, so a mesh once drawn lives at least as long as this painter.
    GpuCache<Mesh, GpuMesh> meshes;
    // Apart from the lightmaps, because these are uploaded with mipmaps and repeat.
    GpuCache<Image, gl::Texture> textures;
    GpuCache<Image, gl::Texture> lightmaps;
    std::optional<gl::VolumeTexture> dirtNoise;
    gl::Buffer instances{gl::BufferKind::Vertices};
    gl::Buffer seenIndices{gl::BufferKind::Indices};
    gl::Buffer frameBlock{gl::BufferKind::Uniforms};
    // Refilled for each skinned batch, not once a frame.
    gl::Buffer boneBlock{gl::BufferKind::Uniforms};
};

}  // namespace qh
