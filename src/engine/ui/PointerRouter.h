#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace qh {

/// Turns touches into the pointer steps of interface elements. A finger stays with the element on which it began, and
/// an element takes one finger at a time. Every `PointerDown` is followed by a `PointerUp`, whatever happens.
class PointerRouter {
public:
    /// The engine calls this once a frame, after the input has been sampled.
    static void Run();

private:
    struct Press {
        int finger = 0;
        Vec2 start;
        Ref<SceneObject> element;
        Ref<SceneObject> dragTaker;  ///< An ancestor that takes the finger over once it clearly drags.
    };

    /// A component that is owed the release of a finger.
    struct Holder {
        int finger = 0;
        Ref<Component> component;
    };

    void Begin(const Touch& touch);
    /// Returns false when the press is over.
    bool Follow(Press& press, const Touch& touch);
    void SendDown(const SceneObject& element, const PointerEvent& event);
    void SendUp(const PointerEvent& event);
    bool IsPressed(Ref<SceneObject> element) const;

    std::vector<Press> presses;
    std::vector<Holder> holders;
};

}  // namespace qh
