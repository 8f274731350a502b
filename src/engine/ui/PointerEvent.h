#pragma once

#include "engine/math/Math.h"

namespace qh {

/// What a finger did on an interface element.
struct PointerEvent {
    int finger = 0;
    Vec2 position;       ///< Pixels from the screen's lower left.
    Vec2 delta;          ///< Pixels since the last frame.
    bool isOver = true;  ///< False once the finger has slid off the element.
};

}  // namespace qh
