/*
 * Overwrites the start pose of the Item on the same object in the first frame, with degrees turned
 * by Euler; without an Item nothing happens.
 */
#include "game/player/items/SetStartPos.h"

#include "engine/data/Description.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(SetStartPos);

void SetStartPos::Describe(Description<SetStartPos>& start) {
    start.Field("startPos", &SetStartPos::startPos).Field("startRot", &SetStartPos::startRot);
}

void SetStartPos::FirstFrame() {
    if (const auto item = Get<Item>()) {
        item->startPos = startPos;
        item->startRot = Euler(startRot);
    }
}

}  // namespace qh
