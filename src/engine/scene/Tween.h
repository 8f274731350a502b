#pragma once

#include <algorithm>

#include "engine/math/Ease.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace qh {

struct TweenSettings {
    float seconds = 1;
    float delay = 0;  ///< Seconds.
    Ease ease = Ease::Out;
};

/// Calls `apply` with the eased progress every frame, the last time with exactly 1. Await it to act on completion.
template <class Apply>
Routine Tween(TweenSettings settings, Apply apply) {
    if (settings.delay > 0) {
        co_await Seconds(settings.delay);
    }
    float elapsed = 0;
    while (elapsed < settings.seconds) {
        apply(Eased(settings.ease, elapsed / settings.seconds));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    apply(1.0F);
}

}  // namespace qh
