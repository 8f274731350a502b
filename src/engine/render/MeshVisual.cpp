#include "engine/render/MeshVisual.h"

#include "engine/data/Description.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Outline.h"

namespace qh {
namespace {

/// Gathers the triangles of the patches that are seen, so that they still take one draw call. False when none is.
bool PickPatches(FrameBuilder& frame, MeshDraw& draw) {
    std::vector<std::uint32_t>& seen = frame.List().seenIndices;
    draw.firstSeenIndex = seen.size();
    for (const MeshPatch& patch : draw.part->patches) {
        if (frame.Sees(patch.bounds.Moved(draw.toWorld), draw.bounds)) {
            const auto indices = std::span(draw.mesh->indices).subspan(patch.firstIndex, patch.indexCount);
            seen.insert(seen.end(), indices.begin(), indices.end());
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
        draw.firstBone = list.bones.size();
        draw.bounds = PoseBones(list);
    }
    if (!frame.Sees(draw.bounds)) {
        return;
    }

    draw.mesh = mesh;
    draw.tint = color;
    draw.dirt = dirt;
    draw.inFront = frame.IsInFront(Object());
    if (const Outline* outline = frame.OutlineOf(Object())) {
        draw.outlineColor = outline->color;
        draw.outlineWidth = outline->width;
    }
    for (const MeshPart& part : mesh->parts) {
        draw.part = &part;
        draw.material = material ? &*material : &part.material;
        if (part.patches.empty() || PickPatches(frame, draw)) {
            list.meshes.push_back(draw);
        }
    }
}

void MeshVisual::SetFloat(std::string_view property, float value) {
    if (property == "_DecalIntensity") {
        dirt = value;
    }
}

Bounds MeshVisual::PoseBones(DrawList& list) const {
    Bounds bounds;
    for (std::size_t index = 0; index < mesh->bones.size(); ++index) {
        const MeshBone& bone = mesh->bones[index];
        const Mat4 pose = bones.at(index)->DrawnMatrix();
        list.bones.push_back(RowsOf(pose * bone.inverseBind));
        if (!bone.reach.IsEmpty()) {
            bounds.Include(bone.reach.Moved(pose));
        }
    }
    return bounds;
}

}  // namespace qh
