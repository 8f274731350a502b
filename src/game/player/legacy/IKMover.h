#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace qh {

class IKControl;

/// Poses the hands of the older interaction.
class IKMover : public Component {
public:
    struct Action {
        enum class Type { None, Take, Drop, Active, Children };

        static void Describe(Description<Action>& action);

        std::string name;
        Type type = Type::None;
        Ref<SceneObject> lastItem;
        Ref<SceneObject> fakeItem;
        Ref<Transform> leftHand;  ///< Empty for a hand that the pose does not use.
        Ref<Transform> rightHand;
        Vec3 leftOffset{0};
        Vec3 rightOffset{0};
    };

    static void Describe(Description<IKMover>& mover);

    /// Takes the first pose of that type; `held` is turned to lie in a single hand.
    void StartAction(Action::Type type, Ref<Transform> held);
    void StartAction(Action::Type type) { StartAction(type, nullptr); }
    void Nothing() const;

    std::vector<Action> actions;
    Ref<Transform> target;
    float moveTime = 1;
    Ref<IKControl> ikControl;
    Ref<Transform> leftTransform;  ///< The goals.
    Ref<Transform> rightTransform;
};

constexpr auto EnumNames(IKMover::Action::Type /*tag*/) {
    return std::to_array<std::string_view>({"None", "Take", "Drop", "Active", "Children"});
}

}  // namespace qh
