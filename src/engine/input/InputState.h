#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace qh {

/// Turns the stream of input events into the state of one frame. `Input` answers from the one of this run.
class InputState {
public:
    struct Pointer {
        Vec2 position;
        std::optional<int> finger;  ///< The one that holds it down.
        bool wentDown = false;
        bool wentUp = false;
    };

    void Sample();

    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    Pointer pointer;
    std::bitset<kKeyCount> keysHeld;
    std::bitset<kKeyCount> keysBefore;  ///< Held in the last frame.
    Vec2 stick;
    bool cursorLocked = false;

private:
    /// True when the event would undo something that this frame has not shown yet.
    bool MustWait(const InputEvent& event);
    void Apply(const InputEvent& event);
    void Begin(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void End(int finger, TouchPhase phase);
    void ReleaseEverything();
    Touch* FindTouch(int finger);

    std::vector<InputEvent> waiting;
};

}  // namespace qh
