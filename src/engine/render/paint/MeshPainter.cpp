/*
 * Draws the batches that MeshBatches makes. Prepare builds them and fills the buffers that hold
 * for the whole frame. Paint then goes through the batches of one pass, and for each sets the
 * program, the state, the textures and the bones before it draws. Meshes and images are uploaded
 * when a batch first needs them, and stay in the caches from then on.
 */
#include "engine/render/paint/MeshPainter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/paint/DirtNoise.h"
#include "engine/render/paint/ShadowMap.h"
#include "engine/render/paint/VertexLayout.h"
#include "engine/scene/RunLocal.h"

namespace qh {
namespace {

/// The shaders' block `Frame`.
struct FrameBlock {
    // The bytes go to the std140 block as they are, so order and types must match `Frame` in
    // kMeshCommon. Matrices and values the size of a vec4 need no padding.
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye;
    Color skyLight;
    Color groundLight;
    Vec4 towardsSun;
    Color sunLight;
    std::array<Vec4, Lighting::kMostPointLights> pointPlaces{};
    std::array<Color, Lighting::kMostPointLights> pointColors{};
};

FrameBlock FrameBlockOf(const DrawList& list) {
    const Lighting& lighting = list.lighting;
    FrameBlock block{.worldToClip = list.view.Matrix(),
                     .worldToShadow = ShadowMap::Matrix(list.view.eye, lighting.towardsSun),
                     .eye = Vec4(list.view.eye, 1),
                     .skyLight = lighting.sky,
                     .groundLight = lighting.ground,
                     .towardsSun = Vec4(lighting.towardsSun, 0),
                     .sunLight = lighting.sun};
    // The shader loops over every slot, used or not. An unused one has a w of 0, which PointLight
    // takes as full strength, so its black colour is what keeps it dark.
    block.pointColors.fill(kBlack);
    for (std::size_t i = 0; i < lighting.pointCount; ++i) {
        const PointLight& light = lighting.points[i];
        // The inverse square lets the shader fade the light without a root or a division.
        block.pointPlaces[i] = Vec4(light.position, 1 / (light.range * light.range));
        block.pointColors[i] = light.color;
    }
    return block;
}

// Blended surfaces test depth but do not write it, so that one does not hide another. The first
// draw can speak for the whole batch about `inFront`, because CanJoin compares it.
gl::State StateOf(const MeshBatch& batch) {
    const bool blended = batch.pass >= MeshPass::Transparent;
    return {.blend = blended ? gl::Blend::Straight : gl::Blend::Off,
            .depth = blended ? gl::Depth::Test : gl::Depth::TestAndWrite,
            .faces = batch.faces,
            .inFront = batch.draw->inFront};
}

gl::Texture UploadImage(const Image& image, gl::Sampling sampling) {
    const Pixels pixels = image.Decode();
    return {pixels.width, pixels.height, gl::PixelFormat::Rgba, pixels.bytes.data(), sampling};
}

}  // namespace

void MeshPainter::Prepare(const DrawList& list, bool shadows) {
    // Comes first, as it makes the instances that the next line uploads.
    batches.Build(list, shadows);
    instances.Fill(batches.Instances());
    seenIndices.Fill(list.seenIndices);
    frameBlock.Fill(std::array{FrameBlockOf(list)});
}

void MeshPainter::Paint(const DrawList& list, MeshPass pass) {
    frameBlock.BindUniforms(MeshShaders::kFrameSlot);
    for (const MeshBatch& batch : batches.Batches()) {
        if (batch.pass != pass) {
            continue;
        }
        shaders.Use(batch.features);
        gl::Apply(StateOf(batch));
        BindTextures(batch);
        if ((batch.features & kShadeBones) != 0) {
            BindBones(list, *batch.draw);
        }
        Draw(batch);
    }
}

// Takes the vertices out of the mesh, even though it is const, so it must run once per mesh; the
// cache in Draw sees to that.
MeshPainter::GpuMesh MeshPainter::Upload(const Mesh& mesh) {
    GpuMesh copy;
    // What is to be kept in memory has to be copied here, before the exchange below empties
    // `vertices`.
    if (RunLocal<MeshKeeping>().keepsVertices) {
        mesh.positions.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) {
            mesh.positions.push_back(vertex.position);
        }
        if (!mesh.bones.empty()) {
            mesh.skins.reserve(mesh.vertices.size());
            for (const Vertex& vertex : mesh.vertices) {
                mesh.skins.push_back({vertex.bones, vertex.weights});
            }
        }
    }
    const VertexLayout layout = VertexLayout::For(mesh);
    copy.vertices.FillBytes(layout.Packed(std::exchange(mesh.vertices, {})));
    // Parts with patches draw from the frame's seen indices. If one part has none, the whole index
    // list goes up, so that each part's `firstIndex` still holds.
    if (std::ranges::any_of(mesh.parts, [](const MeshPart& part) { return part.patches.empty(); })) {
        copy.indices.Fill(mesh.indices);
    }
    copy.layout.Attach(copy.vertices, layout.stride, std::span(layout.attributes).first(layout.count));
    return copy;
}

/// An upload goes through the colour's unit, so the colour is bound last.
void MeshPainter::BindTextures(const MeshBatch& batch) {
    const Material& material = *batch.draw->material;
    if ((batch.features & kShadeDirt) != 0) {
        // Made for the first dirty draw and then shared by all meshes.
        if (!dirtNoise) {
            dirtNoise = MakeDirtNoise();
        }
        dirtNoise->Bind(MeshShaders::kDirtUnit);
    }
    // SurfaceFeatures sets this bit only where there is an image, and the shadow and outline
    // passes leave it out, so they bind no textures.
    if ((batch.features & kShadeLightmap) != 0) {
        const auto upload = [](const Image& image) { return UploadImage(image, {}); };
        lightmaps.Get(material.lightmap.Shared(), upload).Bind(MeshShaders::kLightmapUnit);
    }
    if ((batch.features & kShadeTexture) != 0) {
        const auto upload = [](const Image& image) { return UploadImage(image, {.mipmaps = true, .repeat = true}); };
        textures.Get(material.texture.Shared(), upload).Bind(MeshShaders::kColorUnit);
    }
}

void MeshPainter::BindBones(const DrawList& list, const MeshDraw& draw) const {
    // The block has a fixed size, and its buffer must not be smaller, so the whole array is sent.
    // Rows past the skeleton are not filled in, so no vertex may refer to them, and a mesh may
    // have at most kMostBones bones. With bones the shader ignores the instance's pose, so these
    // rows must lead all the way into the world.
    std::array<PoseRows, Mesh::kMostBones> block;
    std::ranges::copy(std::span(list.bones).subspan(draw.firstBone, draw.mesh->bones.size()), block.begin());
    boneBlock.Fill(block);
    boneBlock.BindUniforms(MeshShaders::kBonesSlot);
}

void MeshPainter::Draw(const MeshBatch& batch) {
    const MeshDraw& draw = *batch.draw;
    const GpuMesh& mesh = meshes.Get(draw.mesh, Upload);
    const gl::VertexArray& layout = mesh.layout;
    // OpenGL ES 3.0 cannot start at an instance other than the first, so the attributes are moved instead.
    const std::size_t start = batch.firstInstance * sizeof(MeshInstance);
    // The locations must match kMeshVertex. Location 11 reads four floats from `dirt` on, so dirt,
    // dirtScale, gloss and outlineWidth must stay neighbours in that order.
    layout.Attach(instances, sizeof(MeshInstance),
                  {{7, 4, start},
                   {8, 4, start + sizeof(Vec4)},
                   {9, 4, start + 2 * sizeof(Vec4)},
                   {10, 4, start + offsetof(MeshInstance, tint)},
                   {11, 4, start + offsetof(MeshInstance, dirt)}},
                  gl::Rate::PerInstance);
    // Seen indices are gathered for each draw by itself, so a part with patches is drawn without a
    // count of copies.
    if (draw.part->patches.empty()) {
        layout.AttachIndices(mesh.indices);
        layout.DrawIndexed(draw.part->firstIndex, draw.part->indexCount, batch.instanceCount);
    } else {
        layout.AttachIndices(seenIndices);
        layout.DrawIndexed(draw.firstSeenIndex, draw.seenIndexCount);
    }
}

}  // namespace qh
