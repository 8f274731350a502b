/*
 * Turns pointer events into `onClick` calls and a press depth. PointerDown decides whether a press
 * shows, PointerUp starts the spring back, and PointerClicked checks `interactable` afresh, so a
 * button switched off in mid-press does not fire.
 */
#include "engine/ui/Button.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {
namespace {

constexpr double kSpringBack = 0.12;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Description<Button>& button) {
    button.Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("showsPress", &Button::showsPress)
        .Method("SetInteractable", &Button::SetInteractable);
}

void Button::PointerDown(const PointerEvent& /*event*/) {
    pressed = interactable;
}

void Button::PointerUp(const PointerEvent& /*event*/) {
    // A press that was refused leaves `releasedAt` alone, so no spring back shows.
    if (pressed) {
        pressed = false;
        releasedAt = Time::RealNow();
    }
}

void Button::PointerClicked(const PointerEvent& /*event*/) {
    if (interactable) {
        Clicked();
    }
}

float Button::PressDepth() const {
    // 0.03 seconds after the release, 1 - 0.03 / 0.12 gives 0.75.
    return pressed ? 1 : Saturate(static_cast<float>(1 - (Time::RealNow() - releasedAt) / kSpringBack));
}

void Button::Clicked() {
    onClick.Invoke();
}

}  // namespace qh
