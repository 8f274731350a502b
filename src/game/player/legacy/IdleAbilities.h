#pragma once

#include "game/player/abilities/Ability.h"

namespace qh {

/// No interface asks for the abilities in this file, so the searcher never hands them one.
class AbilityDrop : public Ability {};

/// Carries the number of a key.
class AbilityUnlock : public Ability {
public:
    static void Describe(Description<AbilityUnlock>& ability);

    void Used() const {}

    int key = 0;
};

/// Offers two log lines to callback lists.
class OpenDoorAbility : public Ability {
public:
    static void Describe(Description<OpenDoorAbility>& ability);

    void FirstFrame() override {}
    void Found() const;
    void Lost() const;
};

}  // namespace qh
