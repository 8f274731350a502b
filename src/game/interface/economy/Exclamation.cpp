/*
 * Switches a mark on when the crystal balance covers the price of at least one shop page that
 * still has a locked item. The check runs on the first frame and again at each change that the
 * crystal wallet reports.
 */
#include "game/interface/economy/Exclamation.h"

#include "engine/data/Description.h"
#include "game/interface/economy/Shop.h"
#include "game/interface/economy/Wallet.h"

namespace qh {

REGISTER_COMPONENT(Exclamation);

void Exclamation::Describe(Description<Exclamation>& exclamation) {
    exclamation.Field("mark", &Exclamation::mark).Field("shop", &Exclamation::shop);
}

void Exclamation::FirstFrame() {
    const Ref<Wallet> crystals = Wallet::Crystals();
    crystals->onValueChanged.Add({this, &Exclamation::Check});
    Check(crystals);
}

void Exclamation::Check(Ref<Wallet> wallet) {
    bool canUnlock = false;
    for (int page = 0; !canUnlock && page < std::ssize(shop->packs); ++page) {
        // With 250 crystals, a page priced at 200 counts only if it has a locked slot.
        canUnlock = shop->packs[page].price <= wallet->Amount() && shop->HasLockedItem(page);
    }
    mark->SetActive(canUnlock);
}

}  // namespace qh
