#pragma once

#include <optional>

#include "game/player/items/PoseRule.h"

namespace qh {

struct LimbGoal;

/// Eases one hand's inverse-kinematics goal to where its pose rule wants it, or to its rest pose.
class HandGoal {
public:
    /// The goal's present local pose is its rest pose.
    void Bind(Ref<Transform> goalTransform);
    /// Hangs the goal from `parent` and lets it start from where it is.
    void Attach(Ref<Transform> parent);
    /// Works out the target pose from `rule`.
    void Aim();
    /// `speed` is per second. The hand's position weight moves towards `positionWeight`.
    void Move(float speed, float positionWeight, LimbGoal& limb);

    std::optional<PoseRule> rule;

private:
    Vec3 RestPosition(const Ref<Transform>& parent) const;

    Ref<Transform> goal;
    Vec3 restPos{0};
    Quat restRot = kNoRotation;
    Vec3 targetPos{0};  ///< In the space of the goal's parent, like the rotation.
    Quat targetRot = kNoRotation;
    float posWeight = 0;
    float rotWeight = 0;
    float posWeightVelocity = 0;
    float rotWeightVelocity = 0;
};

}  // namespace qh
