/*
 * Finds a figure's bones by name, each below the bone it hangs from.
 */
#include "engine/animation/HumanBone.h"

#include "engine/scene/SceneObject.h"

namespace qh {
namespace {

bool StartsAChain(HumanBone bone) {
    return bone == HumanBone::Hips || bone == HumanBone::LeftUpperArm || bone == HumanBone::RightUpperArm ||
           bone == HumanBone::LeftUpperLeg || bone == HumanBone::RightUpperLeg;
}

}  // namespace

Ref<Transform> FindBone(const SceneObject& figure, HumanBone bone) {
    // The enum lists each chain from root to tip, so one less is the parent: LeftHand,
    // LeftLowerArm, LeftUpperArm. A missing parent widens the search to the whole figure.
    const Ref<Transform> above =
        StartsAChain(bone) ? nullptr : FindBone(figure, static_cast<HumanBone>(static_cast<int>(bone) - 1));
    const Ref<SceneObject> found = (above ? above->Object() : figure).Find(BoneName(bone));
    return found ? &found->GetTransform() : nullptr;
}

}  // namespace qh
