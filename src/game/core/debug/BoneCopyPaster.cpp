/*
 * `Copy` fills three parallel lists in which one index stands for one bone, and `Paste` walks them
 * in step. The lists are described fields, so a pose can also come from scene data.
 */
#include "game/core/debug/BoneCopyPaster.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(BoneCopyPaster);

void BoneCopyPaster::Describe(Description<BoneCopyPaster>& bones) {
    bones.Field("transforms", &BoneCopyPaster::transforms)
        .Field("positions", &BoneCopyPaster::positions)
        .Field("rotations", &BoneCopyPaster::rotations)
        .Method("Copy", &BoneCopyPaster::Copy)
        .Method("Paste", &BoneCopyPaster::Paste);
}

// Starts from empty lists, so a second call replaces the first pose. Hidden objects are recorded
// too.
void BoneCopyPaster::Copy() {
    transforms.clear();
    positions.clear();
    rotations.clear();
    Object().ForEachWithin(Hidden::Include, [this](const SceneObject& bone) {
        transforms.emplace_back(bone.GetTransform());
        positions.push_back(bone.GetTransform().LocalPosition());
        rotations.push_back(bone.GetTransform().LocalRotation());
    });
}

void BoneCopyPaster::Paste() const {
    // Stops at the shortest list, as described data may differ in length: 5 transforms with 3
    // rotations restore 3 bones.
    for (size_t i = 0; i < std::min({transforms.size(), positions.size(), rotations.size()}); ++i) {
        // An empty reference is passed over without shifting the others.
        if (transforms[i]) {
            transforms[i]->SetLocalPose(positions[i], rotations[i]);
        }
    }
}

}  // namespace qh
