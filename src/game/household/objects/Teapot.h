#pragma once

#include "game/household/objects/Dispenser.h"

namespace qh {

/// The kettle, which fills cups.
class Teapot : public Dispenser {
private:
    static constexpr float kPouringSeconds = 2;

    bool Fills(const Item& item) const override;
    float PouringSeconds() const override { return kPouringSeconds; }
};

}  // namespace qh
