/*
 * Lets the baby into the cot and puts it to sleep. Outside a day LieBaby takes any item at any
 * time; during a day it does so only while the current wish is sleep, and OnPlaced tells the two
 * cases apart by the same test.
 */
#include "game/household/baby/Cot.h"

#include "engine/data/Description.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/days/GameState.h"
#include "game/household/baby/Baby.h"
#include "game/household/tasks/TaskManager.h"
#include "game/household/wishes/Wish.h"
#include "game/player/items/Item.h"

namespace qh {
namespace {

bool IsBedtime() {
    const Ref<Wish> wish = GameState::InDay() ? TaskManager::Instance().CurrentWish() : nullptr;
    return wish && wish->eventName == WishKinds::kSleep;
}

}  // namespace

REGISTER_COMPONENT(Cot);

void Cot::Describe(Description<Cot>& cot) {
    cot.Base<BabyFurniture>().Method("LieBaby", &Cot::LieBaby);
}

void Cot::LieBaby(Ref<Item> item) {
    if (!GameState::InDay() || IsBedtime()) {
        Receive(item, Posture::Lie);
    }
}

void Cot::OnPlaced() {
    baby->FallAsleep();
    if (IsBedtime()) {
        baby->Happy();
        // Reached only when sleep was wished during a day; outside a day the item is left as it
        // was.
        baby->Get<Item>()->busy = true;
    }
    EventManager::Instance().TriggerEvent(Events::kBabyEvent, {WishKinds::kSleep, true});
}

}  // namespace qh
