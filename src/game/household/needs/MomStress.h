#pragma once

#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// Her calm. Time does not wear it down: it loses `speed` whenever somebody wants something new.
class MomStress : public Need {
public:
    void FirstFrame() override;
    void OnUpdate() override { red.Follow(*this); }

private:
    void OnNewWish();

    RedMark red;
};

}  // namespace qh
