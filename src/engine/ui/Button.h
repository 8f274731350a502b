#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// Runs `onClick` when a finger goes down and up on its element. Its look changes only in the painter, so it never
/// fights with an animation of the same object.
class Button : public Component {
public:
    static void Describe(Description<Button>& button);

    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    void PointerClicked(const PointerEvent& event) override;

    void SetInteractable(bool value) { interactable = value; }
    /// 1 while it is pressed, easing back to 0 afterwards.
    float PressDepth() const;

    CallbackList<> onClick;
    bool interactable = true;  ///< When false it looks dull and swallows touches.
    bool showsPress = true;    ///< Off for a button that is a whole backdrop.

protected:
    virtual void Clicked();

private:
    bool pressed = false;
    double releasedAt = -1;  ///< Real seconds.
};

}  // namespace qh
