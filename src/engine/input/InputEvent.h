#pragma once

#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace qh {

/// The finger that the mouse plays while its first button is held. Real fingers use any other id.
inline constexpr int kMouseFinger = 1000;

/// One thing that a device did. Positions are pixels from the screen's lower left.
struct InputEvent {
    enum class Kind : std::uint8_t { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp, Stick, FocusLost };

    static InputEvent FingerDown(int id, Vec2 at) { return {.kind = Kind::FingerDown, .finger = id, .value = at}; }
    /// A move of a finger that is not down (a hovering mouse) only moves the primary pointer.
    static InputEvent FingerMove(int id, Vec2 at) { return {.kind = Kind::FingerMove, .finger = id, .value = at}; }
    static InputEvent FingerUp(int id, Vec2 at) { return {.kind = Kind::FingerUp, .finger = id, .value = at}; }
    /// Ends a touch without making it a click.
    static InputEvent FingerCancel(int id) { return {.kind = Kind::FingerCancel, .finger = id}; }
    static InputEvent KeyDown(Key pressed) { return {.kind = Kind::KeyDown, .key = pressed}; }
    static InputEvent KeyUp(Key released) { return {.kind = Kind::KeyUp, .key = released}; }
    /// A pad's stick, each part -1..1 with right and up positive. The dead zone is applied by `Input`.
    static InputEvent Stick(Vec2 tilt) { return {.kind = Kind::Stick, .value = tilt}; }
    /// Cancels every finger, releases every key and centres the stick.
    static InputEvent FocusLost() { return {.kind = Kind::FocusLost}; }

    Kind kind = Kind::FocusLost;
    int finger = 0;
    Vec2 value{};
    Key key = Key::None;
};

}  // namespace qh
