/*
 * Offers a few easing shapes, chosen by name or value, that all run from 0 to 1. Progress is not
 * clamped here.
 */
#pragma once

#include <array>
#include <string_view>

namespace qh {

enum class Ease { Linear, In, Out, InOut, Overshoot };

constexpr auto EnumNames(Ease /*tag*/) {
    // Must keep the order of the enum.
    return std::to_array<std::string_view>({"Linear", "In", "Out", "InOut", "Overshoot"});
}

/// Reshapes a progress of 0..1. `Overshoot` passes 1 before it settles.
constexpr float Eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.7F;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::In:
            return progress * progress;
        case Ease::Out:
            return 1 - left * left;
        case Ease::InOut:
            return progress * progress * (3 - 2 * progress);
        case Ease::Overshoot:
            // The bracket turns negative once left drops below about 0.63, which lifts the result
            // over 1: progress 0.5 gives 1 - 0.25 * (1.35 - 1.7), about 1.09.
            return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Linear:
            break;
    }
    return progress;
}

}  // namespace qh
