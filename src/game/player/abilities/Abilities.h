#pragma once

#include "game/player/abilities/Ability.h"

namespace qh {

/// An ability whose action is wired in the scene.
class WiredAbility : public Ability {
public:
    static void Describe(Description<WiredAbility>& ability);

    void OnInteractedWith(Ref<AbilityInterface> interface) override { onInteracted.Invoke(interface); }

    CallbackList<Ref<AbilityInterface>> onInteracted;
};

/// Takes an item.
class AbilityCollect : public WiredAbility {
public:
    void FirstFrame() override {}
    bool StartInteraction() override { return StartOnLiveInterface(); }
};

/// Flips a switch, even a disabled one.
class AbilitySwitch : public WiredAbility {};

/// Uses an object with bare hands. Its list of interfaces also tells the player where a held item can go.
class AbilityApplyItem : public Ability {
public:
    void FirstFrame() override {}
    void Frame() override {}
    bool StartInteraction() override { return StartOnLiveInterface(); }
    void OnInteractedWith(Ref<AbilityInterface> interface) override;
};

}  // namespace qh
