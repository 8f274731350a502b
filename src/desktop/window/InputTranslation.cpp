/*
 * Translates one SDL event at a time into the game's input and keeps no state between calls.
 * `TranslateInput` picks a helper by the event's type. Mouse and touch both become fingers, and
 * their positions end up in pixels from the lower left, whatever SDL measured them in. Events
 * without a meaning for the game give nothing.
 */
#include "desktop/window/InputTranslation.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL_events.h>

namespace qh {
namespace {

// The keys that the two runs in `KeyAt` leave out. Zero is among them because SDL puts it after
// nine, not before one.
constexpr std::array<std::pair<SDL_Scancode, Key>, 16> kOtherKeys{{
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
}};

Key KeyAt(SDL_Scancode code) {
    // Needs `Key` to list its letters in the same unbroken order as SDL: C is two past A in both.
    // The same goes for the digits 1 to 9 below.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + code - SDL_SCANCODE_1);
    }
    const auto* other = std::ranges::find(kOtherKeys, code, &std::pair<SDL_Scancode, Key>::first);
    return other != kOtherKeys.end() ? other->second : Key::None;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
    // A scancode names the key's place, not its letter: the key that types A on a French keyboard
    // arrives as Q.
    const Key key = KeyAt(event.keysym.scancode);
    // A key that is held down repeats its event; only the first is a press.
    if (key == Key::None || event.repeat != 0) {
        return std::nullopt;
    }
    return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
}

/// `fraction` is measured from the window's upper left.
Vec2 ToPixels(Vec2 fraction, Vec2 pixels) {
    // Turns y over: in a window 720 pixels high, a fraction of 0.25 from the top becomes 0.75,
    // which is pixel 540.
    return Vec2{fraction.x, 1 - fraction.y} * pixels;
}

std::optional<InputEvent> FromMouseButton(const SDL_MouseButtonEvent& event, Vec2 points, Vec2 pixels) {
    if (event.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    // At double scale, x = 320 in a window 640 points wide is 0.5, which is pixel 640 of 1280.
    const Vec2 at = ToPixels(Vec2{event.x, event.y} / points, pixels);
    return event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::FingerDown(kMouseFinger, at)
                                             : InputEvent::FingerUp(kMouseFinger, at);
}

InputEvent FromFinger(const SDL_TouchFingerEvent& event, Vec2 pixels) {
    // The system's ids may grow without end; folding them keeps them clear of the mouse's.
    const int finger = static_cast<int>(static_cast<std::uint64_t>(event.fingerId) % kMouseFinger);
    const Vec2 at = ToPixels({event.x, event.y}, pixels);
    if (event.type == SDL_FINGERMOTION) {
        return InputEvent::FingerMove(finger, at);
    }
    return event.type == SDL_FINGERDOWN ? InputEvent::FingerDown(finger, at) : InputEvent::FingerUp(finger, at);
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 points, Vec2 pixels) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FromKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FromMouseButton(event.button, points, pixels);
        case SDL_MOUSEMOTION:
            return InputEvent::FingerMove(kMouseFinger,
                                          ToPixels(Vec2{event.motion.x, event.motion.y} / points, pixels));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return FromFinger(event.tfinger, pixels);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                return InputEvent::FocusLost();
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace qh
