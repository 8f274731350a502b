#pragma once

#include <optional>

#include "game/player/items/PoseRule.h"

namespace qh {

class Item;

/// Keeps the held item in the pose that its rule asks for.
class HeldPose {
public:
    /// Hangs the item from `parent` and lets it start from where it is.
    void Attach(Transform& item, Ref<Transform> parent);
    /// Works out the target pose from `itemInfo`.
    void Aim(const Transform& item);
    /// `speed` is per second.
    void Move(const Item& item, float speed);

    std::optional<PoseRule> itemInfo;

private:
    Vec3 itemPos{0};  ///< In the space of the item's parent, like the rotation.
    Quat itemRot = kNoRotation;
    Vec3 velocity{0};
};

}  // namespace qh
