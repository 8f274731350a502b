#include "game/player/hands/HandGoal.h"

#include "engine/animation/InverseKinematics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace qh {
namespace {

/// In the view's space: down, and back towards her, where they knock nothing that she looks at.
constexpr Vec3 kSunkBy{0, -0.3F, -0.3F};
/// Sines of the view's pitch below the horizon.
constexpr float kSinksFrom = 0.35F;
constexpr float kSunkAt = 0.75F;

}  // namespace

void HandGoal::Bind(Ref<Transform> goalTransform) {
    goal = goalTransform;
    targetPos = restPos = goal->LocalPosition();
    targetRot = restRot = goal->LocalRotation();
}

void HandGoal::Attach(Ref<Transform> parent) {
    goal->SetParent(parent);
    targetPos = goal->LocalPosition();
    targetRot = goal->LocalRotation();
}

void HandGoal::Aim() {
    const Ref<Transform> parent = goal->Parent();
    targetPos = RestPosition(parent);
    targetRot = restRot;
    if (rule && rule->setPos) {
        targetPos = rule->targetPos;
        if (rule->posHandler) {
            targetPos = parent ? parent->PointToLocal(rule->posHandler->Position()) : rule->posHandler->Position();
        }
    }
    if (rule && rule->setRot) {
        targetRot = Euler(rule->targetRot);
        if (rule->rotHandler) {
            targetRot = glm::conjugate(parent ? parent->Rotation() : kNoRotation) * rule->rotHandler->Rotation();
        }
    }
}

Vec3 HandGoal::RestPosition(const Ref<Transform>& parent) const {
    // Looking down at something close, such as the baby on the changing table, resting hands would cover it.
    const float down = parent ? -parent->Forward().y : 0;
    return restPos + kSunkBy * FractionBetween(kSinksFrom, kSunkAt, down);
}

void HandGoal::Move(float speed, float positionWeight, LimbGoal& limb) {
    const float smoothTime = 1 / (speed - 2);
    posWeight = SpringTowards(posWeight, positionWeight, posWeightVelocity, smoothTime, Time::Delta());
    rotWeight = SpringTowards(rotWeight, 1, rotWeightVelocity, smoothTime, Time::Delta());
    limb.positionWeight = posWeight;
    limb.rotationWeight = rotWeight;

    const float fraction = speed * Time::Delta();
    goal->SetLocalPose(Lerp(goal->LocalPosition(), targetPos, fraction),
                       Lerp(goal->LocalRotation(), targetRot, fraction));
}

}  // namespace qh
