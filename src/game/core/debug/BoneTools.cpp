/*
 * Holds two components that walk the hierarchy below their object, hidden objects included. One
 * stores local poses in three parallel lists and writes them back on request, so `Copy` has to
 * come before `Paste` unless scene data has filled the lists. The other keeps no state and draws
 * the bones anew each frame.
 */
#include "game/core/debug/BoneTools.h"

#include "engine/data/Description.h"
#include "engine/render/DebugLines.h"

namespace qh {
namespace {

constexpr float kJointGap = 0.1F;     ///< The share of a bone's line that is left out at each end.
constexpr float kAxisLength = 0.05F;  ///< Metres.

// Works in world space. The gap scales with the bone: one of 0.5 m leaves out 0.05 m at each end,
// while the axes keep their fixed length.
void DrawBone(const Transform& parent, const Transform& bone) {
    const Vec3 joint = bone.Position();
    DebugLines::Add(Lerp(parent.Position(), joint, kJointGap), Lerp(parent.Position(), joint, 1 - kJointGap));
    DebugLines::Add(joint, joint + bone.Right() * kAxisLength, kRed);
    DebugLines::Add(joint, joint + bone.Up() * kAxisLength, kGreen);
    DebugLines::Add(joint, joint + bone.Forward() * kAxisLength, kBlue);
}

}  // namespace

REGISTER_COMPONENT(BoneCopyPaster);
REGISTER_COMPONENT(BoneDebug);

void BoneCopyPaster::Describe(Description<BoneCopyPaster>& bones) {
    bones.Field("transforms", &BoneCopyPaster::transforms)
        .Field("positions", &BoneCopyPaster::positions)
        .Field("rotations", &BoneCopyPaster::rotations)
        .Method("Copy", &BoneCopyPaster::Copy)
        .Method("Paste", &BoneCopyPaster::Paste);
}

void BoneCopyPaster::Copy() {
    transforms.clear();
    positions.clear();
    rotations.clear();
    // The three pushes belong together, since `Paste` relies on equal indices.
    Object().ForEachWithin(Hidden::Include, [this](const SceneObject& bone) {
        transforms.emplace_back(bone.GetTransform());
        positions.push_back(bone.GetTransform().LocalPosition());
        rotations.push_back(bone.GetTransform().LocalRotation());
    });
}

void BoneCopyPaster::Paste() const {
    // The lists can be edited as fields, so the shortest one sets the limit and no index runs past
    // an end.
    for (size_t i = 0; i < std::min({transforms.size(), positions.size(), rotations.size()}); ++i) {
        if (transforms[i]) {
            transforms[i]->SetLocalPose(positions[i], rotations[i]);
        }
    }
}

void BoneDebug::Frame() {
    Object().ForEachWithin(Hidden::Include, [](const SceneObject& parent) {
        // An object without children draws nothing itself; its joint is drawn when its parent is
        // visited.
        for (const Ref<SceneObject>& child : parent.Children()) {
            DrawBone(parent.GetTransform(), child->GetTransform());
        }
    });
}

}  // namespace qh
