/*
 * Adds one draw to the frame's list for each part of a mesh that is seen. Draw first tests the box
 * round the whole mesh, then has PickPatches test the patches of a part and gather their
 * triangles. Bone poses and seen indices go into arrays that all draws of the frame share, and a
 * draw refers to its stretch of them by its first index.
 */
#include "engine/render/MeshVisual.h"

#include <algorithm>
#include <span>

#include <glm/matrix.hpp>

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Outline.h"

namespace qh {
namespace {

/// Appends the triangles that face `eye`, which is in the mesh's space. A software rasteriser would shade the corners
/// of the others, on one core, before it found that out.
void AppendFacing(const MeshPatch& patch, std::span<const std::uint32_t> indices, Vec4 eye,
                  std::vector<std::uint32_t>& seen) {
    // Makes room for all the triangles, writes each one at `end`, and moves `end` on only past
    // those that face the eye. If the first and third of three triangles do, the third overwrites
    // the second and `end` grows by 6. The last resize cuts off what is left over.
    std::size_t end = seen.size();
    seen.resize(end + indices.size());
    for (std::size_t triangle = 0; triangle < patch.planes.size(); ++triangle) {
        std::copy_n(&indices[triangle * 3], 3, &seen[end]);
        // The plane's dot product with the eye is positive on the front side. A triangle seen
        // exactly edge-on gives 0 and is dropped.
        end += glm::dot(patch.planes[triangle], eye) > 0 ? 3 : 0;
    }
    seen.resize(end);
}

/// Gathers the triangles of the patches that are seen, so that they still take one draw call. False when none is.
bool PickPatches(FrameBuilder& frame, MeshDraw& draw) {
    std::vector<std::uint32_t>& seen = frame.List().seenIndices;
    // Moving the eye into the mesh's space once spares moving every triangle's plane into the
    // world.
    const Vec4 eye = glm::inverse(draw.toWorld) * Vec4(frame.List().view.eye, 1);
    // Two-sided and outlined meshes keep the triangles that face away as well, so their patches
    // are copied whole.
    const bool showsBacks = draw.material->twoSided || draw.outlineWidth > 0;
    draw.firstSeenIndex = seen.size();
    for (const MeshPatch& patch : draw.part->patches) {
        if (!frame.Sees(patch.bounds.Moved(draw.toWorld), draw.bounds)) {
            continue;
        }
        const auto indices = std::span(draw.mesh->indices).subspan(patch.firstIndex, patch.indexCount);
        if (showsBacks) {
            seen.insert(seen.end(), indices.begin(), indices.end());
        } else {
            AppendFacing(patch, indices, eye, seen);
        }
    }
    draw.seenIndexCount = seen.size() - draw.firstSeenIndex;
    return draw.seenIndexCount > 0;
}

}  // namespace

REGISTER_COMPONENT(MeshVisual);

void MeshVisual::Describe(Description<MeshVisual>& visual) {
    visual.Field("mesh", &MeshVisual::mesh)
        .Field("bones", &MeshVisual::bones)
        .Field("material", &MeshVisual::material)
        .Field("color", &MeshVisual::color)
        .Field("dirt", &MeshVisual::dirt);
}

void MeshVisual::Draw(FrameBuilder& frame) {
    if (!mesh) {
        return;
    }
    DrawList& list = frame.List();
    MeshDraw draw;
    draw.toWorld = GetTransform().DrawnMatrix();
    if (mesh->bones.empty()) {
        draw.bounds = mesh->bounds.Moved(draw.toWorld);
    } else {
        // Taken before PoseBones appends, so that it marks this mesh's first bone. A skinned mesh
        // has to be posed before it can be culled, because its box comes from the poses.
        draw.firstBone = list.bones.size();
        draw.bounds = PoseBones(list);
    }
    if (!frame.Sees(draw.bounds)) {
        return;
    }

    draw.owner = &Object();
    draw.mesh = mesh.Shared();
    draw.tint = color;
    draw.dirt = dirt;
    draw.inFront = frame.IsInFront(Object());
    if (const Outline* outline = frame.OutlineOf(Object())) {
        draw.outlineColor = outline->color;
        draw.outlineWidth = outline->width;
    }
    for (const MeshPart& part : mesh->parts) {
        draw.part = &part;
        // Points into this visual or into the mesh, so the draw must not outlive a change to
        // either.
        draw.material = material ? &*material : &part.material;
        // The order matters: a part without patches, or any part in a list that is not painted, is
        // added whole and leaves `seenIndices` alone. Only otherwise does PickPatches run, and a
        // part of which it finds nothing is left out.
        if (part.patches.empty() || !frame.IsPainted() || PickPatches(frame, draw)) {
            list.meshes.push_back(draw);
        }
    }
}

void MeshVisual::SetFloat(std::string_view property, float value) {
    if (property == "_DecalIntensity") {
        dirt = value;
    }
}

void MeshVisual::AddPosedBoxes(std::vector<PosedBox>& boxes) const {
    if (!mesh) {
        return;
    }
    if (mesh->bones.empty()) {
        boxes.push_back({mesh->bounds, GetTransform().Matrix()});
    }
    for (std::size_t index = 0; index < mesh->bones.size(); ++index) {
        const MeshBone& bone = mesh->bones[index];
        // A bone with an empty reach adds no box. A rigid mesh has no bones, so this loop does
        // nothing for it.
        if (!bone.reach.IsEmpty()) {
            boxes.push_back({bone.reach, bones.at(index)->Matrix()});
        }
    }
}

Bounds MeshVisual::PoseBones(DrawList& list) const {
    Bounds bounds;
    for (std::size_t index = 0; index < mesh->bones.size(); ++index) {
        const MeshBone& bone = mesh->bones[index];
        // `at` throws std::out_of_range if the visual has been given fewer bones than its mesh
        // has.
        const Mat4 pose = bones.at(index)->DrawnMatrix();
        // Appended even for a bone without reach, so that a bone's place after `firstBone` stays
        // its index in the mesh. The inverse bind matrix is applied first, then the pose that
        // leads to the world.
        list.bones.push_back(RowsOf(pose * bone.inverseBind));
        if (!bone.reach.IsEmpty()) {
            bounds.Include(bone.reach.Moved(pose));
        }
    }
    return bounds;
}

}  // namespace qh
