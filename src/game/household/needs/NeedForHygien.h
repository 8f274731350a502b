#pragma once

#include "engine/data/CallbackList.h"
#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// How clean her hands are. Only dirt lowers it, in steps of `speed`.
class NeedForHygien : public Need {
public:
    static void Describe(Description<NeedForHygien>& hygiene);

    void OnUpdate() override { red.Follow(*this); }
    void AddDirty(float amount);

    CallbackList<> onOverflow;

private:
    RedMark red;
};

}  // namespace qh
