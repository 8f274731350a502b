/*
 * Bends each limb as a triangle of two bones and then turns the head, working on whatever pose the
 * clips left. `Created` looks up the bones once; `Solve` first undoes its own last result in all
 * of them, so that the limbs start from the animated pose, then reaches for the four goals and
 * looks last. `Bone` carries the memory between runs: `Turn` notes the rotation before and after,
 * and `Restore` uses both. The order of limbs in `Limb`, `kLimbBones` and `Goal` must agree.
 */
#include "engine/animation/InverseKinematics.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/animation/HumanBone.h"
#include "engine/data/Description.h"

namespace qh {
namespace {

constexpr float kNoWeight = 1e-4F;
constexpr float kTiny = 1e-4F;           ///< Metres.
constexpr float kUsualBendPull = 0.05F;  ///< Of the upper bone's length: it decides only for a nearly straight limb.
constexpr float kWidestLook = 70;        ///< Degrees.

using enum HumanBone;
constexpr std::array<std::array<HumanBone, 3>, 4> kLimbBones{{{LeftUpperLeg, LeftLowerLeg, LeftFoot},
                                                              {RightUpperLeg, RightLowerLeg, RightFoot},
                                                              {LeftUpperArm, LeftLowerArm, LeftHand},
                                                              {RightUpperArm, RightLowerArm, RightHand}}};

/// Where the middle joint lies, by the law of cosines, when the limb's end is as near to `goal` as it can get.
Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
    const Vec3 heading = Normalized(goal - root);
    // The clamp keeps the triangle possible: beyond reach the limb is straight, and with equal
    // bones `kTiny` keeps `span` from being 0 in the division below. Bones of 0.5 each and a goal
    // 0.6 away give `along` 0.36 / 1.2 = 0.3 and `aside` 0.4.
    const float span =
        Clamp(glm::distance(root, goal), std::abs(upperLength - lowerLength) + kTiny, upperLength + lowerLength);
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0F));
    return root + heading * along + Normalized(AlongPlane(bend, heading)) * aside;
}

}  // namespace

REGISTER_COMPONENT(InverseKinematics);

void LimbGoal::Describe(Description<LimbGoal>& goal) {
    goal.Field("target", &LimbGoal::target).Field("bendHint", &LimbGoal::bendHint);
    goal.Field("positionWeight", &LimbGoal::positionWeight).Field("rotationWeight", &LimbGoal::rotationWeight);
}

void InverseKinematics::Describe(Description<InverseKinematics>& solver) {
    solver.Field("leftFoot", &InverseKinematics::leftFoot).Field("rightFoot", &InverseKinematics::rightFoot);
    solver.Field("leftHand", &InverseKinematics::leftHand).Field("rightHand", &InverseKinematics::rightHand);
    solver.Field("lookTarget", &InverseKinematics::lookTarget).Field("lookWeight", &InverseKinematics::lookWeight);
}

void InverseKinematics::Created() {
    for (std::size_t i = 0; i < chains.size(); ++i) {
        const auto& [upper, lower, end] = kLimbBones.at(i);
        chains.at(i).upper.transform = FindBone(Object(), upper);
        chains.at(i).lower.transform = FindBone(Object(), lower);
        chains.at(i).end.transform = FindBone(Object(), end);
    }
    head.transform = FindBone(Object(), Head);
    if (head.transform) {
        // Takes the head to look along the figure's forward at this moment, whichever way the
        // bone's own axes point.
        gaze = head.transform->DirectionToLocal(GetTransform().Forward());
    }
}

void InverseKinematics::Enabled() {
    animation::Enlist(*this);
}

LimbGoal& InverseKinematics::Goal(Limb limb) {
    return *std::array{&leftFoot, &rightFoot, &leftHand, &rightHand}.at(static_cast<std::size_t>(limb));
}

void InverseKinematics::Solve() {
    for (Chain& chain : chains) {
        chain.upper.Restore();
        chain.lower.Restore();
        chain.end.Restore();
    }
    head.Restore();
    // The right hand goes before the left, whose goal may hang on something that the right one holds.
    for (const Limb limb : {Limb::LeftFoot, Limb::RightFoot, Limb::RightHand, Limb::LeftHand}) {
        const bool isLeg = limb == Limb::LeftFoot || limb == Limb::RightFoot;
        const Vec3 usualBend = isLeg ? kForward : -kForward - kUp;
        Reach(chains.at(static_cast<std::size_t>(limb)), Goal(limb), GetTransform().DirectionToWorld(usualBend));
    }
    Look();
}

void InverseKinematics::Reach(Chain& chain, const LimbGoal& goal, Vec3 usualBend) {
    if (std::max(goal.positionWeight, goal.rotationWeight) < kNoWeight || !chain.upper.transform ||
        !chain.lower.transform || !chain.end.transform) {
        return;
    }
    const Transform& upper = *chain.upper.transform;
    const Transform& lower = *chain.lower.transform;
    const Transform& end = *chain.end.transform;
    const Vec3 root = upper.Position();
    const Vec3 wanted =
        Lerp(end.Position(), goal.target ? goal.target->Position() : goal.position, goal.positionWeight);
    const Quat wantedRotation = goal.target ? goal.target->Rotation() : goal.rotation;

    // With the goal right at the root there is no heading to solve for; the end's rotation is
    // still applied below.
    if (goal.positionWeight >= kNoWeight && glm::distance(root, wanted) > kTiny) {
        const Vec3 upperBone = lower.Position() - root;
        const Vec3 animatedHeading = Normalized(end.Position() - root);
        // The joint's offset from the line between root and end, carried over to the new heading,
        // so that the limb bends to the side it was animated to.
        const Vec3 animatedBend =
            RotationBetween(animatedHeading, wanted - root) * AlongPlane(upperBone, animatedHeading);
        Vec3 bend =
            animatedBend + usualBend * (kUsualBendPull * glm::length(upperBone) * Saturate(goal.positionWeight));
        if (goal.bendHint) {
            bend = Lerp(Normalized(bend), Normalized(goal.bendHint->Position() - root), goal.positionWeight);
        }
        const Vec3 middle =
            MiddleJoint(root, wanted, glm::length(upperBone), glm::distance(lower.Position(), end.Position()), bend);
        // The upper bone must turn first, as the lower one's turn is worked out from where the
        // joint and the end have come to lie.
        chain.upper.Turn(RotationBetween(upperBone, middle - root) * upper.Rotation());
        chain.lower.Turn(RotationBetween(end.Position() - lower.Position(), wanted - lower.Position()) *
                         lower.Rotation());
    }
    chain.end.Turn(Slerp(end.Rotation(), wantedRotation, goal.rotationWeight));
}

void InverseKinematics::Look() {
    if (lookWeight < kNoWeight || !lookTarget || !head.transform) {
        return;
    }
    const Vec3 current = head.transform->DirectionToWorld(gaze);
    const Vec3 wanted = lookTarget->Position() - head.transform->Position();
    // Turns at most 70 degrees at full weight: a target 140 degrees off gets a share of 70 / 140 =
    // 0.5, one 30 degrees off gets 70 / 70 = 1.
    const float share = Saturate(lookWeight) * kWidestLook / std::max(Angle(current, wanted), kWidestLook);
    head.Turn(Slerp(kNoRotation, RotationBetween(current, wanted), share) * head.transform->Rotation());
}

void InverseKinematics::Bone::Restore() {
    // A rotation that differs from the solved one has been set since by something else, such as a
    // clip, and is the new animated pose, so it stays.
    if (transform && solved == transform->LocalRotation()) {
        transform->SetLocalRotation(animated);
    }
    solved.reset();
}

void InverseKinematics::Bone::Turn(Quat worldRotation) {
    animated = transform->LocalRotation();
    transform->SetRotation(worldRotation);
    // Read back rather than taken from the argument, because `Restore` compares for exact
    // equality. A second `Turn` without a `Restore` between would store a solved rotation as the
    // animated one.
    solved = transform->LocalRotation();
}

}  // namespace qh
