#pragma once

#include "game/core/legacy/RampedAxis.h"

namespace qh {

/// An axis driven by pairs of keyboard keys.
class AxisController : public RampedAxis {
public:
    static void Describe(Description<AxisController>& controller);

    void Frame() override;

    std::vector<Key> keys;  ///< Positive, negative, positive, ... A last key without a partner is ignored.
};

}  // namespace qh
