#pragma once

#include "game/player/abilities/Abilities.h"

namespace qh {

/// Lifts the baby with both hands.
class AbilityTakeBaby : public WiredAbility {
public:
    void FirstFrame() override {}
    void Frame() override {}
    bool StartInteraction() override { return StartOnLiveInterface(); }
};

}  // namespace qh
