/*
 * Shows a message panel and keeps taps from the scene behind it. Clicker::SwallowTap is called for
 * a press while the panel is up and again as it is disabled, which covers the touch that closes
 * it.
 */
#include "game/days/rooms/RoomClosed.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "game/core/input/Clicker.h"

namespace qh {

REGISTER_COMPONENT(RoomClosed);

void RoomClosed::Describe(Description<RoomClosed>& panel) {
    panel.Field("lblInfo", &RoomClosed::lblInfo).Method("Show", &RoomClosed::Show);
}

void RoomClosed::AfterFrame() {
    if (Input::PointerWentDown()) {
        Clicker::SwallowTap();
    }
}

void RoomClosed::Disabled() {
    Clicker::SwallowTap();
}

void RoomClosed::Show(const std::string& message) {
    lblInfo->text = message;
    Object().SetActive(true);
}

}  // namespace qh
