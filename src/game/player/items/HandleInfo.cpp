/*
 * Copies and pastes pose rules while they are being tuned. One clipboard is shared between rules
 * and another belongs to each rule; both kinds of paste first save the old values for `Undo`.
 */
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/player/items/Item.h"

namespace qh {
namespace {

std::optional<PoseRule>& copied() {
    return RunLocal<std::optional<PoseRule>>();
}

}  // namespace

void Item::HandleInfo::Describe(Description<HandleInfo>& info) {
    info.Field("phase", &HandleInfo::phase)
        .Field("target", &HandleInfo::target)
        .Field("parent", &HandleInfo::parent)
        .Field("setPos", &HandleInfo::setPos)
        .Field("setRot", &HandleInfo::setRot)
        .Field("posHandler", &HandleInfo::posHandler)
        .Field("rotHandler", &HandleInfo::rotHandler)
        .Field("targetPos", &HandleInfo::targetPos)
        .Field("targetRot", &HandleInfo::targetRot);
}

void Item::HandleInfo::Copy() const {
    copied() = Clone();
    Log::Info("Copy");
}

void Item::HandleInfo::Paste() {
    // Saved even if the clipboard is empty, in which case `Undo` restores the same values.
    prevValue = Clone();
    Assign(copied());
    Log::Info("Paste");
}

void Item::HandleInfo::LocalCopy() {
    localCopied = Clone();
    Log::Info("Local Copy");
}

void Item::HandleInfo::LocalPaste() {
    prevValue = Clone();
    Assign(localCopied);
    Log::Info("Local Paste {}", localCopied.has_value());
}

void Item::HandleInfo::Undo() {
    // Taking the value out leaves one step of undo: a second call in a row changes nothing.
    Assign(std::exchange(prevValue, std::nullopt));
}

void Item::HandleInfo::Assign(const std::optional<PoseRule>& values) {
    if (values) {
        // Assigns only the `PoseRule` part, phase and target included, so the rule's clipboards
        // and its `copypaster` callbacks stay its own.
        PoseRule::operator=(*values);
    }
}

}  // namespace qh
