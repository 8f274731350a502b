/*
 * Swaps the main camera and the screen canvases below the panel for a stage while the component is
 * enabled, and swaps them back afterwards. The list of what was switched off is the only record of
 * what to restore.
 */
#include "game/interface/economy/FittingRoom.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace qh {

REGISTER_COMPONENT(FittingRoom);

void FittingRoom::Describe(Description<FittingRoom>& room) {
    room.Field("stage", &FittingRoom::stage);
}

void FittingRoom::Enabled() {
    SwitchOff(Camera::Main());
    const int panelOrder = Object().GetInParents<Canvas>()->sortOrder;
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
        // Canvases with the panel's own order or a higher one stay, so the panel does not hide
        // itself.
        if (canvas->space == CanvasSpace::Screen && canvas->sortOrder < panelOrder) {
            SwitchOff(canvas);
        }
    }
    stage->SetActive(true);
}

void FittingRoom::Disabled() {
    stage->SetActive(false);
    // Emptying the list here lets the next showing start afresh.
    for (const Ref<Component>& component : std::exchange(switchedOff, {})) {
        if (component) {
            component->SetEnabled(true);
        }
    }
}

void FittingRoom::SwitchOff(Ref<Component> component) {
    // What was already off is not recorded, or closing the panel would turn it on.
    if (component && component->IsEnabled()) {
        component->SetEnabled(false);
        switchedOff.push_back(component);
    }
}

}  // namespace qh
