/*
 * Removes the carpet's starting fur on days without a need for sleep. It waits for kTaskStarted
 * before it looks up the need.
 */
#include "game/household/characters/DogCarpet.h"

#include "engine/data/Description.h"
#include "game/core/events/EventManager.h"
#include "game/household/characters/Furs.h"
#include "game/household/needs/NeedForSleep.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {

REGISTER_COMPONENT(DogCarpet);

void DogCarpet::Describe(Description<DogCarpet>& carpet) {
    carpet.Field("furs", &DogCarpet::furs);
}

void DogCarpet::Created() {
    Listen(Events::kTaskStarted, this, &DogCarpet::OnTaskStarted);
}

void DogCarpet::OnTaskStarted() {
    if (furs && !TaskManager::Instance().GetNeed<NeedForSleep>()) {
        // The whole object goes, not just its Furs component.
        Destroy(furs->Object());
    }
}

}  // namespace qh
