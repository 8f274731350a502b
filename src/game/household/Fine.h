#pragma once

#include <algorithm>

namespace qh {

/// Takes the seconds of a pending penalty out of a timer. What the timer cannot pay stays pending.
inline void PayFine(float& fineTime, float& timer) {
    const float paid = std::clamp(timer, 0.0F, fineTime);
    fineTime -= paid;
    timer -= paid;
}

}  // namespace qh
