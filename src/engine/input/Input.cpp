/*
 * Answers questions about input from one InputState, which RunLocal supplies. Feed only queues
 * events and Sample moves the state on, so the queries between two calls of Sample agree with each
 * other.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "engine/input/InputState.h"
#include "engine/scene/RunLocal.h"

namespace qh {
namespace {

constexpr std::string_view kHorizontal = "Horizontal";
constexpr std::string_view kVertical = "Vertical";
constexpr float kDeadZone = 0.2F;  ///< The share of a stick's travel that a worn one drifts by.

InputState& State() {
    return RunLocal<InputState>();
}

bool WasHeld(Key key) {
    return State().keysBefore[static_cast<std::size_t>(key)];
}

// Gives 1 even when both keys are down, so letter and arrow together are no faster than one.
float EitherHeld(Key letter, Key arrow) {
    return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1 : 0;
}

// Keys win over the stick. Beyond the dead zone the tilt is rescaled to start from 0: -0.6 gives
// -(0.6 - 0.2) / 0.8 = -0.5.
float KeysOrStick(float keys, float tilt) {
    return keys != 0 ? keys : Sign(tilt) * FractionBetween(kDeadZone, 1, std::abs(tilt));
}

}  // namespace

void Input::Feed(const InputEvent& event) {
    State().queue.push_back(event);
}

void Input::Sample() {
    State().Sample();
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

Vec2 Input::PointerPosition() {
    return State().pointer.position;
}

bool Input::PointerHeld() {
    // Tests for presence, not value, so finger 0 counts too.
    return State().pointer.finger.has_value();
}

bool Input::PointerWentDown() {
    return State().pointer.wentDown;
}

bool Input::PointerWentUp() {
    return State().pointer.wentUp;
}

bool Input::KeyHeld(Key key) {
    return State().keysHeld[static_cast<std::size_t>(key)];
}

bool Input::KeyWentDown(Key key) {
    // Compares two samples, so a key that stays down reports this only once.
    return KeyHeld(key) && !WasHeld(key);
}

bool Input::KeyWentUp(Key key) {
    return !KeyHeld(key) && WasHeld(key);
}

float Input::Axis(std::string_view name) {
    if (name == kHorizontal) {
        // Right counts as positive; D and A together cancel to 0, and then the stick decides.
        return KeysOrStick(EitherHeld(Key::D, Key::RightArrow) - EitherHeld(Key::A, Key::LeftArrow), State().stick.x);
    }
    if (name == kVertical) {
        return KeysOrStick(EitherHeld(Key::W, Key::UpArrow) - EitherHeld(Key::S, Key::DownArrow), State().stick.y);
    }
    return 0;
}

void Input::SetCursorLocked(bool locked) {
    State().cursorLocked = locked;
}

bool Input::CursorLocked() {
    return State().cursorLocked;
}

}  // namespace qh
