#pragma once

#include <array>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace qh {

class Transform;

/// Where one hand, or the item itself, belongs during one phase of a take.
struct PoseRule {
    enum class Phase { Take, Hold, Use, None };
    enum class Target { LeftIK, RightIK, Item, LeftBend, RightBend, LeftShoulder, RightShoulder };
    /// What the target hangs from: nothing, the hands' root, a hand bone, the held item or the player.
    enum class Parent { None, Root, LeftHand, RightHand, Item, Base };

    Phase phase = Phase::Take;
    Target target = Target::LeftIK;
    Parent parent = Parent::None;
    bool setPos = false;
    bool setRot = false;
    Ref<Transform> posHandler;  ///< A hand goes to it; an item is moved until it lies at the parent's origin.
    Ref<Transform> rotHandler;
    Vec3 targetPos{0};  ///< In the parent's space; used without a `posHandler`.
    Vec3 targetRot{0};  ///< Euler degrees; used without a `rotHandler`.
};

constexpr auto EnumNames(PoseRule::Phase /*tag*/) {
    return std::to_array<std::string_view>({"Take", "Hold", "Use", "None"});
}

constexpr auto EnumNames(PoseRule::Target /*tag*/) {
    return std::to_array<std::string_view>(
        {"LeftIK", "RightIK", "Item", "LeftBend", "RightBend", "LeftShoulder", "RightShoulder"});
}

constexpr auto EnumNames(PoseRule::Parent /*tag*/) {
    return std::to_array<std::string_view>({"None", "Root", "LeftHand", "RightHand", "Item", "Base"});
}

}  // namespace qh
