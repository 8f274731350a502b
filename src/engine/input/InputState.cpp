/*
 * Turns queued input events into one frame's touches, pointer, keys and stick. Sample clears the
 * marks of the last frame, then takes the queue in order: an event that would hide a change made
 * in this frame is put off, the rest are applied at once. What was put off becomes the next
 * frame's queue, so a tap whose down and up arrive together still shows as a press and then a
 * release.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace qh {
namespace {

using Kind = InputEvent::Kind;

constexpr Vec2 kOffScreen{-100000, -100000};  ///< Pixels.

bool IsKey(const InputEvent& event) {
    return event.kind == Kind::KeyDown || event.kind == Kind::KeyUp;
}

bool IsFinger(const InputEvent& event) {
    return !IsKey(event) && event.kind != Kind::Stick && event.kind != Kind::FocusLost;
}

bool ShareSource(const InputEvent& a, const InputEvent& b) {
    return (IsKey(a) && IsKey(b) && a.key == b.key) || (IsFinger(a) && IsFinger(b) && a.finger == b.finger);
}

}  // namespace

void InputState::Sample() {
    // Ended and cancelled touches stay listed for one frame so that readers can see how they
    // finished; they go only now.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Resting;
        touch.delta = {};
    }
    pointer.wentDown = false;
    pointer.wentUp = false;
    // Must come before the events are applied: a key whose two bits differ has already changed in
    // this frame, and MustWait relies on that.
    keysBefore = keysHeld;

    for (const InputEvent& event : queue) {
        if (MustWait(event)) {
            waiting.push_back(event);
        } else {
            Apply(event);
        }
    }
    queue.swap(waiting);
    waiting.clear();
}

bool InputState::MustWait(const InputEvent& event) {
    // Once one event of a finger or key waits, its later ones wait too, or they would overtake it.
    if (std::ranges::any_of(waiting, [&](const InputEvent& earlier) { return ShareSource(earlier, event); })) {
        return true;
    }
    if (IsKey(event)) {
        const auto key = static_cast<std::size_t>(event.key);
        return keysHeld[key] != keysBefore[key];
    }
    if (!IsFinger(event)) {
        return false;
    }
    const Touch* touch = FindTouch(event.finger);
    // Without a touch, the event still waits if the pointer was released in this frame, because
    // Begin would overwrite wentUp.
    return touch != nullptr ? touch->phase == TouchPhase::Began || touch->IsOver() : pointer.wentUp;
}

void InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::FingerDown:
            Begin(event.finger, event.value);
            break;
        case Kind::FingerMove:
            Move(event.finger, event.value);
            break;
        case Kind::FingerUp:
            // Moving first puts the last stretch into delta; End then replaces the Moved phase.
            Move(event.finger, event.value);
            End(event.finger, TouchPhase::Ended);
            break;
        case Kind::FingerCancel:
            End(event.finger, TouchPhase::Cancelled);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            // KeyDown with Key::None stores false, so None never reads as held.
            keysHeld[static_cast<std::size_t>(event.key)] = event.kind == Kind::KeyDown && event.key != Key::None;
            break;
        case Kind::Stick:
            stick = event.value;
            break;
        case Kind::FocusLost:
            ReleaseEverything();
            break;
    }
}

void InputState::Begin(int finger, Vec2 position) {
    if (FindTouch(finger) != nullptr) {
        Move(finger, position);
        return;
    }
    touches.push_back({finger, TouchPhase::Began, position, {}});
    // Later fingers do not take the pointer over while the first one holds it.
    if (!pointer.finger) {
        pointer = {position, finger, true, false};
    }
}

void InputState::Move(int finger, Vec2 position) {
    Touch* touch = FindTouch(finger);
    // A free pointer follows only fingers that are not down, so a second finger left on the screen
    // does not drag it.
    if (pointer.finger ? *pointer.finger == finger : touch == nullptr) {
        pointer.position = position;
    }
    if (touch != nullptr && touch->position != position) {
        // Adds up within a frame: moves from 10 to 12 to 15 give 5.
        touch->delta += position - touch->position;
        touch->position = position;
        touch->phase = TouchPhase::Moved;
    }
}

void InputState::End(int finger, TouchPhase phase) {
    Touch* touch = FindTouch(finger);
    if (touch == nullptr || touch->IsOver()) {
        return;
    }
    touch->phase = phase;
    if (pointer.finger == finger) {
        pointer.finger.reset();
        pointer.wentUp = true;
        if (phase == TouchPhase::Cancelled) {
            pointer.position = kOffScreen;
        }
    }
}

void InputState::ReleaseEverything() {
    // End changes phases but never the list, so the loop stays valid.
    for (const Touch& touch : touches) {
        End(touch.finger, TouchPhase::Cancelled);
    }
    keysHeld.reset();
    stick = {};
    // Events put off before the loss would otherwise press things again in the next frame.
    waiting.clear();
}

Touch* InputState::FindTouch(int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace qh
