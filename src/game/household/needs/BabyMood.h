#pragma once

#include "game/household/needs/Need.h"

namespace qh {

/// The day's clock: it gains time for a satisfied wish and loses some for a wrong try.
class BabyMood : public Need {
public:
    /// Starts full, whatever the day says.
    void Init() override;

private:
    void OnWishSatisfied();
    void OnWishUnSatisfied();
};

}  // namespace qh
