/*
 * Redraws the hierarchy each frame: every object, hidden ones included, draws a line to each of
 * its direct children and three axes at the child's joint.
 */
#include "game/core/debug/BoneDebug.h"

#include "engine/data/Description.h"
#include "engine/render/DebugLines.h"

namespace qh {
namespace {

constexpr float kJointGap = 0.1F;     ///< The share of a bone's line that is left out at each end.
constexpr float kAxisLength = 0.05F;  ///< Metres.

void DrawBone(const Transform& parent, const Transform& bone) {
    const Vec3 joint = bone.Position();
    // With joints at 0 and 1 m, the line runs from 0.1 to 0.9, which keeps neighbouring bones
    // apart.
    DebugLines::Add(Lerp(parent.Position(), joint, kJointGap), Lerp(parent.Position(), joint, 1 - kJointGap));
    DebugLines::Add(joint, joint + bone.Right() * kAxisLength, kRed);
    DebugLines::Add(joint, joint + bone.Up() * kAxisLength, kGreen);
    DebugLines::Add(joint, joint + bone.Forward() * kAxisLength, kBlue);
}

}  // namespace

REGISTER_COMPONENT(BoneDebug);

void BoneDebug::Frame() {
    Object().ForEachWithin(Hidden::Include, [](const SceneObject& parent) {
        // Bones are drawn from the parent's side, so the component's own object gets no axes and
        // no line from above.
        for (const Ref<SceneObject>& child : parent.Children()) {
            DrawBone(parent.GetTransform(), child->GetTransform());
        }
    });
}

}  // namespace qh
