/*
 * Eases a held item from where it was picked up to the pose of its rule. Attaching makes the
 * present local pose the target, aiming replaces it when there is a rule, and moving closes the
 * gap.
 */
#include "game/player/hands/HeldPose.h"

#include "engine/scene/Time.h"
#include "game/player/items/Item.h"

namespace qh {

void HeldPose::Attach(Transform& item, Ref<Transform> parent) {
    item.SetParent(parent);
    itemPos = item.LocalPosition();
    itemRot = item.LocalRotation();
    // Speed gathered under the former parent must not carry over into the new space.
    velocity = Vec3(0);
}

void HeldPose::Aim(const Transform& item) {
    if (!itemInfo) {
        return;
    }
    const PoseRule& rule = *itemInfo;
    itemRot = rule.rotHandler ? glm::conjugate(rule.rotHandler->LocalRotation()) : Euler(rule.targetRot);
    itemPos = rule.targetPos;
    if (rule.posHandler) {
        // Brings the handler, not the item's origin, to the parent: an item 2 units beyond its
        // handler ends up 2 units beyond the parent.
        const Vec3 offset = item.Position() - rule.posHandler->Position();
        const Ref<Transform> parent = item.Parent();
        itemPos = parent ? parent->PointToLocal(parent->Position() + offset) : offset;
    }
}

void HeldPose::Move(const Item& item, float speed) {
    Transform& held = item.GetTransform();
    const bool snaps = item.skipTakeAnimation;
    if (itemInfo && itemInfo->setPos) {
        held.SetLocalPosition(snaps ? itemPos
                                    : SpringTowards(held.LocalPosition(), itemPos, velocity, 1 / speed, Time::Delta()));
    }
    if (itemInfo && itemInfo->setRot) {
        held.SetLocalRotation(snaps ? itemRot : Lerp(held.LocalRotation(), itemRot, speed * Time::Delta()));
    }
}

}  // namespace qh
