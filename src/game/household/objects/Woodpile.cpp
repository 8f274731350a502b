/*
 * Keeps the pile stocked by copying the next log just before the current one is handed over.
 */
#include "game/household/objects/Woodpile.h"

#include "engine/data/Copy.h"
#include "engine/data/Description.h"
#include "game/player/interfaces/InterfaceCollect.h"
#include "game/player/interfaces/InterfaceProvider.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(Woodpile);

void Woodpile::Describe(Description<Woodpile>& pile) {
    pile.Field("woodTemplate", &Woodpile::woodTemplate)
        .Field("interfaceProvider", &Woodpile::interfaceProvider)
        .Method("GetFirewood", &Woodpile::GetFirewood);
}

void Woodpile::GetFirewood() {
    const Ref<Item> taken = woodTemplate;
    // Copied before the changes below, so the copy stays hidden and keeps its wired call to
    // GetFirewood for the next take.
    woodTemplate = Copy(taken, Object());
    interfaceProvider->providedInterface = woodTemplate->Get<InterfaceCollect>();

    taken->Object().SetActive(true);
    taken->onBeforeTake.RemoveAdded();
    // Call 0 is GetFirewood; left enabled, it would restock the pile again when this same log is
    // picked up later.
    taken->onBeforeTake.wired.SetEnabled(0, false);
}

}  // namespace qh
