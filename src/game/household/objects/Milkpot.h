#pragma once

#include "game/household/objects/Dispenser.h"

namespace qh {

/// The pot on the stove, which fills bottles.
class Milkpot : public Dispenser {
private:
    static constexpr float kPouringSeconds = 1;

    bool Fills(const Item& item) const override;
    float PouringSeconds() const override { return kPouringSeconds; }
};

}  // namespace qh
