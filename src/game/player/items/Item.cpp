/*
 * Remembers where an item started, sends it back from an `AutoPlaceTrigger`, and answers which
 * pose rule applies to a hand or the item. The pose rules come from data, and `Created` ties each
 * one to its clipboard buttons.
 */
#include "game/player/items/Item.h"

#include "engine/data/Description.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/player/items/AutoPlaceTrigger.h"

namespace qh {

REGISTER_COMPONENT(Item);

void Item::Describe(Description<Item>& item) {
    item.Field("handlies", &Item::handlies)
        .Field("applyInterfaceTarget", &Item::applyInterfaceTarget)
        .Field("onStartTake", &Item::onStartTake)
        .Field("onBeforeTake", &Item::onBeforeTake)
        .Field("onTaked", &Item::onTaked)
        .Field("onReleased", &Item::onReleased)
        .Field("blockHands", &Item::blockHands)
        .Field("skipTakeAnimation", &Item::skipTakeAnimation)
        .Field("animateReachout", &Item::animateReachout)
        .Field("animateThrow", &Item::animateThrow)
        .Field("grip", &Item::grip)
        .Method("RestoreScale", &Item::RestoreScale);
}

void Item::Created() {
    for (HandleInfo& rule : handlies) {
        // The callbacks hold references to elements of `handlies`, so the vector must not grow,
        // shrink or be reordered after this.
        rule.copypaster = {.onCopy = {this, [&rule] { rule.Copy(); }},
                           .onPaste = {this, [&rule] { rule.Paste(); }},
                           .onLCopy = {this, [&rule] { rule.LocalCopy(); }},
                           .onLPaste = {this, [&rule] { rule.LocalPaste(); }},
                           .onUndo = {this, [&rule] { rule.Undo(); }}};
    }
}

void Item::FirstFrame() {
    // World scale, so that `RestoreScale` gives the same size whatever parent the item hangs from
    // by then.
    storedScale = GetTransform().WorldScale();
    startPos = GetTransform().Position();
    startRot = GetTransform().Rotation();
}

void Item::TriggerEntered(Ref<Collider> other) {
    if (!other->Get<AutoPlaceTrigger>()) {
        return;
    }
    GetTransform().SetPose(startPos, startRot);
    // Halts the bodies of the item and its children; otherwise they would carry the speed of the
    // fall on from the starting place.
    for (const Ref<Body>& body : Object().GetAllInChildren<Body>()) {
        body->Halt();
    }
}

// With two rules for the same phase and target, the later one is never used. The result is a copy,
// so a caller must ask again to see values that were pasted since.
std::optional<PoseRule> Item::GetInfo(PoseRule::Phase phase, PoseRule::Target target) const {
    for (const HandleInfo& rule : handlies) {
        if (rule.phase == phase && rule.target == target) {
            return rule.Clone();
        }
    }
    return std::nullopt;
}

}  // namespace qh
