/*
 * Lets SitBaby be wired by name and, once the shared placing code has seated the baby, announces
 * that with the kBabyChair event.
 */
#include "game/household/baby/BabyChair.h"

#include "engine/data/Description.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(BabyChair);

void BabyChair::Describe(Description<BabyChair>& chair) {
    chair.Base<BabyFurniture>().Method("SitBaby", &BabyChair::SitBaby);
}

void BabyChair::OnPlaced() {
    EventManager::Instance().TriggerEvent(Events::kBabyChair);
}

}  // namespace qh
