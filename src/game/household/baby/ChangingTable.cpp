/*
 * Lays the baby down for changing: the nappy's interface is switched on if a nappy is worn, and
 * off when the baby leaves.
 */
#include "game/household/baby/ChangingTable.h"

#include "engine/data/Description.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/household/baby/Baby.h"
#include "game/player/interfaces/InterfaceProvider.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(ChangingTable);

void ChangingTable::Describe(Description<ChangingTable>& table) {
    table.Base<BabyFurniture>().Method("LieBaby", &ChangingTable::LieBaby);
}

void ChangingTable::FirstFrame() {
    BabyFurniture::FirstFrame();
    // The base may call Vacate for the taken item too; whichever call comes second finds no baby
    // and switches nothing.
    Listen(Events::kBabyAboutToTake, this, &ChangingTable::Vacate);
}

void ChangingTable::OnPlaced() {
    EventManager::Instance().TriggerEvent(Events::kChangingTable);
    if (baby->diaper->IsSwitchedOn()) {
        baby->diaperInterface->Object().SetActive(true);
    }
}

void ChangingTable::Vacate() {
    if (baby) {
        baby->diaperInterface->Object().SetActive(false);
    }
    // Comes last, because it clears the reference used just above.
    BabyFurniture::Vacate();
}

}  // namespace qh
