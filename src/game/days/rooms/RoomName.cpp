/*
 * Copies a switcher's description onto a label, but only once the switcher reports that it is
 * inited.
 */
#include "game/days/rooms/RoomName.h"

#include "engine/data/Description.h"
#include "engine/ui/Label.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {

REGISTER_COMPONENT(RoomName);

void RoomName::Describe(Description<RoomName>& sign) {
    sign.Field("lblName", &RoomName::lblName).Field("switcher", &RoomName::switcher);
}

void RoomName::FirstFrame() {
    StartRoutine(ShowOnceLocalized());
}

Routine RoomName::ShowOnceLocalized() {
    // Without a switcher the wait ends at once, and the check after it leaves the label as it was.
    co_await Until([this] { return !switcher || switcher->inited; });
    if (switcher) {
        lblName->text = switcher->description;
    }
}

}  // namespace qh
