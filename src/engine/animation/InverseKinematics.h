#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace qh {

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };

constexpr auto EnumNames(Limb /*tag*/) {
    return std::to_array<std::string_view>({"LeftFoot", "RightFoot", "LeftHand", "RightHand"});
}

/// Where a hand or foot should be. A weight of 0 leaves it to the animation.
struct LimbGoal {
    static void Describe(Description<LimbGoal>& goal);

    Ref<Transform> target;
    Vec3 position;  ///< In the world, like the rotation; both count only without a target.
    Quat rotation = kNoRotation;
    float positionWeight = 0;
    float rotationWeight = 0;
    Ref<Transform> bendHint;  ///< The elbow or knee points towards it; without one it bends as it was animated.
};

/// Bends the arms and legs of the human figure below it towards their goals, and turns its head, after all clips have
/// been played. A limb that cannot reach points straight at its goal.
class InverseKinematics : public Component {
public:
    static void Describe(Description<InverseKinematics>& solver);

    void Created() override;
    void Enabled() override;

    LimbGoal& Goal(Limb limb);
    void Solve();

    LimbGoal leftFoot;
    LimbGoal rightFoot;
    LimbGoal leftHand;
    LimbGoal rightHand;
    Ref<Transform> lookTarget;
    float lookWeight = 0;

private:
    /// A bone that remembers how it was animated, as one that no clip moves would otherwise keep the last solution.
    struct Bone {
        void Restore();
        void Turn(Quat worldRotation);

        Ref<Transform> transform;
        Quat animated = kNoRotation;
        std::optional<Quat> solved;
    };

    struct Chain {
        Bone upper;
        Bone lower;
        Bone end;
    };

    static void Reach(Chain& chain, const LimbGoal& goal, Vec3 usualBend);
    void Look();

    std::array<Chain, 4> chains;
    Bone head;
    Vec3 gaze = kForward;  ///< In the head's space.
};

}  // namespace qh
