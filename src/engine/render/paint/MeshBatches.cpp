/*
 * Turns a DrawList into draw calls. AddEntries makes one surface entry for each mesh, and where
 * needed one for its shadow and one for its outline. Build sorts the entries by pass and order,
 * then gathers those that CanJoin accepts into batches, whose copies lie side by side in
 * `instances`. Batches point into the list's meshes, so the list must stay unchanged for as long
 * as they are used.
 */
#include "engine/render/paint/MeshBatches.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace qh {
namespace {

constexpr float kBehindEverything = 1000;  ///< Metres.
constexpr float kDirtCubeToMesh = 0.7F;    ///< A cube of noise against the size of a small item.
constexpr float kLargestDirtCube = 0.36F;  ///< Metres, so that large things get no larger blotches than small ones.

bool IsLit(const Material& material) {
    return material.shading == Shading::Lit || material.shading == Shading::Skin;
}

// A light of range 0 is near nothing, as the comparison is strict.
bool NearAPointLight(const Bounds& bounds, const Lighting& lighting) {
    return std::ranges::any_of(std::span(lighting.points).first(lighting.pointCount), [&](const PointLight& light) {
        return bounds.DistanceTo(light.position) < light.range;
    });
}

ShaderFeatures SurfaceFeatures(const MeshDraw& draw, const Lighting& lighting, bool shadows) {
    const Material& material = *draw.material;
    const bool takesLight = material.shading != Shading::Unlit;
    ShaderFeatures features = 0;
    const auto add = [&](ShaderFeature feature, bool needed) { features |= needed ? feature : 0; };
    add(kShadeLit, IsLit(material));
    add(kShadeSkin, material.shading == Shading::Skin);
    add(kShadeTexture, material.texture != nullptr);
    add(kShadeLightmap, material.shading == Shading::Lightmap && material.lightmap);
    add(kShadeDirt, draw.dirt > 0);
    // What is lit moves, and must not need a new program when it comes near a light.
    add(kShadePointLights, IsLit(material) || (takesLight && NearAPointLight(draw.bounds, lighting)));
    // Baked surfaces receive shadows and lit ones cast them, see AddEntries, so no surface does
    // both.
    add(kShadeShadows, shadows && takesLight && !IsLit(material));
    add(kShadeAlpha, material.transparent);
    return features;
}

// A mirroring matrix reverses the winding of the triangles, so the two conditions cancel out: the
// outline of a mirrored mesh gets Front, that of an ordinary mesh Back.
gl::Faces FacesOf(const MeshDraw& draw, bool insideOut) {
    const bool mirrored = glm::determinant(draw.toWorld) < 0;
    return mirrored != insideOut ? gl::Faces::Back : gl::Faces::Front;
}

/// Walls and floors have the dearest pixels and lie behind whatever else is in their room.
float SolidOrder(const MeshDraw& draw, Vec3 eye) {
    // Ahead of every distance, since those are at least 0.
    if (draw.inFront) {
        return -1;
    }
    // A lightmapped wall 3 metres away gets 1003 and so comes after an item at 20 metres. The
    // depth test can then drop the wall's hidden pixels.
    return draw.bounds.DistanceTo(eye) + (draw.material->shading == Shading::Lightmap ? kBehindEverything : 0);
}

// Compares what one draw call must share. Pose, tint, dirt, gloss and outline width are left out
// because they travel in MeshInstance, so draws with different materials may still join. The first
// bone counts because a call sees a single skeleton.
bool CanJoin(const MeshBatch& a, const MeshBatch& b) {
    const auto key = [](const MeshBatch& batch) {
        const MeshDraw& draw = *batch.draw;
        return std::tie(draw.part, batch.pass, batch.features, batch.faces, draw.inFront, draw.firstBone,
                        draw.firstSeenIndex, draw.material->texture, draw.material->lightmap);
    };
    return key(a) == key(b);
}

// The larger scale gives the smaller cube. At a pose scale of 1, a mesh 0.2 units across gets 1 /
// 0.14, a cube of 0.14 metres, while one 2 units across would get 1.4 metres and is held to 0.36.
// The pose's x axis stands for all three, so the scale is taken to be uniform.
float DirtScale(const MeshDraw& draw) {
    const float metresToUnit = glm::length(Vec3(draw.toWorld[0]));
    const float meshSize = 2 * glm::length(draw.mesh->bounds.HalfSize());
    return std::max(1 / (meshSize * kDirtCubeToMesh), metresToUnit / kLargestDirtCube);
}

MeshInstance InstanceOf(const MeshBatch& batch) {
    const MeshDraw& draw = *batch.draw;
    const Material& material = *draw.material;
    return {.pose = RowsOf(draw.toWorld),
            .tint = batch.pass == MeshPass::Outlines ? draw.outlineColor : material.color * draw.tint,
            .dirt = Saturate(draw.dirt),
            .dirtScale = draw.dirt > 0 ? DirtScale(draw) : 0,
            .gloss = material.gloss,
            .outlineWidth = draw.outlineWidth};
}

}  // namespace

void MeshBatches::Build(const DrawList& list, bool shadows) {
    entries.clear();
    batches.clear();
    instances.clear();
    for (const MeshDraw& draw : list.meshes) {
        AddEntries(draw, list, shadows);
    }
    // The sort is not stable, so the draw's address settles ties, which keeps equal entries in the
    // order of the list.
    std::ranges::sort(entries, {},
                      [](const Entry& entry) { return std::tuple(entry.batch.pass, entry.order, entry.batch.draw); });

    for (auto first = entries.begin(); first != entries.end(); ++first) {
        if (first->taken) {
            continue;
        }
        MeshBatch& batch = batches.emplace_back(first->batch);
        batch.firstInstance = instances.size();
        const bool orderMatters = batch.pass >= MeshPass::Transparent;
        // The scan starts at `first` itself, so a batch has at least one copy. Sorted entries A,
        // B, A become A twice and then B in a solid pass, where the depth test makes up for the
        // changed order. In a transparent pass they stay three batches, because joining across B
        // would break the order from back to front.
        for (Entry& other : std::span(first, entries.end())) {
            if (CanJoin(batch, other.batch)) {
                other.taken = true;
                instances.push_back(InstanceOf(other.batch));
                ++batch.instanceCount;
            } else if (orderMatters || other.batch.pass != batch.pass) {
                break;
            }
        }
    }
}

void MeshBatches::AddEntries(const MeshDraw& draw, const DrawList& list, bool shadows) {
    const Material& material = *draw.material;
    const auto add = [&](MeshPass pass, ShaderFeatures features, gl::Faces faces, float order) {
        // Added for every pass, so that shadows and outlines bend with the skeleton too.
        const ShaderFeatures bones = draw.mesh->bones.empty() ? 0 : kShadeBones;
        entries.push_back({{&draw, pass, features | bones, faces}, order});
    };

    const ShaderFeatures surface = SurfaceFeatures(draw, list.lighting, shadows);
    const gl::Faces faces = material.twoSided ? gl::Faces::Both : FacesOf(draw, false);
    if (material.transparent) {
        const MeshPass pass = draw.inFront ? MeshPass::TransparentInFront : MeshPass::Transparent;
        // Negative, so that the ascending sort puts the farthest first: -8 comes before -2.
        add(pass, surface, faces, -glm::distance(draw.bounds.Center(), list.view.eye));
    } else {
        add(MeshPass::Solid, surface, faces, SolidOrder(draw, list.view.eye));
    }
    if (shadows && IsLit(material) && !draw.inFront) {
        add(MeshPass::ShadowCasters, kShadeDepthOnly, faces, 0);
    }
    if (draw.outlineWidth > 0) {
        // The opposite faces to the surface's, so that the widened hull shows round the mesh and
        // does not cover it.
        add(MeshPass::Outlines, kShadeOutline, FacesOf(draw, true), 0);
    }
}

}  // namespace qh
