#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// Runs callback lists for what a finger does on its element. They may be wired in a scene or added at run time.
class PointerListener : public Component {
public:
    static void Describe(Description<PointerListener>& listener);

    void PointerDown(const PointerEvent& event) override;
    void PointerDragged(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    void PointerClicked(const PointerEvent& event) override;

    CallbackList<> onDown;
    CallbackList<> onDrag;
    CallbackList<> onUp;
    CallbackList<> onClick;
};

}  // namespace qh
