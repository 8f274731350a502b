#pragma once

#include <array>
#include <string_view>

namespace qh {

/// The bones that every human figure has, under these names.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
};

constexpr auto EnumNames(HumanBone /*tag*/) {
    return std::to_array<std::string_view>({"Hips", "Spine", "Chest", "Neck", "Head", "LeftUpperArm", "LeftLowerArm",
                                            "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
                                            "LeftLowerLeg", "LeftFoot", "LeftToes", "RightUpperLeg", "RightLowerLeg",
                                            "RightFoot", "RightToes"});
}

constexpr std::string_view BoneName(HumanBone bone) {
    return EnumNames(bone).at(static_cast<std::size_t>(bone));
}

class SceneObject;
class Transform;
template <class T>
class Ref;

/// The bone below `figure`; empty when it has none. Hands, feet and the like are looked for below the bone that they
/// hang from, so that a marker of the same name elsewhere is not taken for one.
Ref<Transform> FindBone(const SceneObject& figure, HumanBone bone);

}  // namespace qh
