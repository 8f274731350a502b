#pragma once

#include <span>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace qh {

enum class TouchPhase : std::uint8_t { Began, Moved, Resting, Ended, Cancelled };

/// One finger in this frame. It is listed from the frame it begins to the frame it ends, which are never the same.
struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the screen's lower left.
    Vec2 delta;     ///< Pixels since the last frame.
};

/// What fingers, keys and the pad are doing in this frame. The answers stay the same for the whole frame.
class Input {
public:
    /// Queues an event for the next frame. What happens too fast for one frame is spread over the following ones.
    static void Feed(const InputEvent& event);
    /// The engine calls this at the start of each frame.
    static void Sample();

    /// In the order in which they began.
    static std::span<const Touch> Touches();

    /// The primary pointer is the mouse, or a finger that lands while no other one has that role.
    /// A cancelled finger goes up far off the screen, so that it taps nothing.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();

    static bool KeyHeld(Key key);
    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);

    /// "Horizontal" and "Vertical" follow WASD, the arrow keys and the pad's stick: -1..1. Any other name gives 0.
    static float Axis(std::string_view name);

    /// Asks the window to hide the cursor and keep it inside.
    static void SetCursorLocked(bool locked);
    static bool CursorLocked();
};

}  // namespace qh
