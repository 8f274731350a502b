#include "game/days/rooms/RoomClosed.h"

#include "engine/data/Description.h"
#include "engine/ui/Label.h"

namespace qh {

REGISTER_COMPONENT(RoomClosed);

void RoomClosed::Describe(Description<RoomClosed>& panel) {
    panel.Field("lblInfo", &RoomClosed::lblInfo).Method("Show", &RoomClosed::Show);
}

void RoomClosed::Show(const std::string& message) {
    lblInfo->text = message;
    Object().SetActive(true);
}

}  // namespace qh
