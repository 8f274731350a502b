/*
 * Sells a random locked item of the current page. RandomSelect takes the price and stores the paid
 * page, the routine flashes slots for show, and FinishRoulette has UnlockPaidItem draw the prize
 * separately. The stored page lets Shop::Init hand over the item after an interrupted run.
 */
#include "engine/scene/Random.h"
#include "engine/store/Store.h"
#include "engine/ui/Picture.h"
#include "game/core/audio/ButtonSound.h"
#include "game/interface/economy/Shop.h"
#include "game/interface/economy/ShopItem.h"
#include "game/interface/economy/Wallet.h"
#include "game/interface/services/analytics/Analytics.h"

namespace qh {
namespace {

/// Holds the page that has been paid for, until its item is unlocked.
constexpr std::string_view kPaidPageKey = "ShopPaidPage";

constexpr int kFewestFlashes = 38;
constexpr int kMostFlashes = 41;
constexpr float kShortestFlash = 0.05F;  ///< Seconds.
constexpr Color kFlashTint{0.5F, 0.5F, 0.5F};

int AnyOf(const std::vector<int>& slots) {
    return slots[Random::Range(0, static_cast<int>(slots.size()))];
}

/// Seconds; the last flashes are the slowest.
float FlashLength(int flash) {
    // Flashes 0 to 22 last 0.05 seconds, then they lengthen up to 1 / 2 for flash 40, the last
    // possible one. The added 1 keeps the divisor above zero.
    return std::max(1.0F / static_cast<float>(kMostFlashes + 1 - flash), kShortestFlash);
}

}  // namespace

void Shop::RandomSelect() {
    if (randomizing || !HasLockedItem(page)) {
        return;
    }
    const ItemsPack& pack = packs[page];
    // Counts every attempt to buy, also one that the balance then refuses.
    Analytics::SendEvent("BuyShopItem", 0, {"Item", pack.name});
    const Ref<Wallet> crystals = Wallet::Crystals();
    if (crystals->Amount() < pack.price) {
        return;
    }
    PlayClickFeedback();
    crystals->Spend(pack.price);
    // From here on the item is owed, however the show ends.
    Store::SetInt(kPaidPageKey, page);

    randomizing = true;
    roulette = StartRoutine(Roulette());
    // With no routine to end the roulette, randomizing would stay set and block the buttons.
    if (!roulette) {
        FinishRoulette();
    }
}

Routine Shop::Roulette() {
    // Lets RandomSelect store the handle first; with a single locked slot there are no flashes,
    // and the routine could otherwise end before that.
    co_await NextFrame();
    const std::vector<int> indices = LockedSlots(page);
    const int flashes = Random::Range(kFewestFlashes, kMostFlashes + 1);
    int previous = -1;
    for (int flash = 0; flash < flashes && indices.size() > 1; ++flash) {
        std::vector<int> others = indices;
        // No slot flashes twice in a row. This needs two locked slots, or nothing would be left to
        // pick from.
        std::erase(others, previous);
        previous = AnyOf(others);

        const Ref<Picture> base = itemsSlots[previous]->parent;
        base->color = kFlashTint;
        co_await Seconds(FlashLength(flash));
        base->color = kWhite;
    }
    // Emptied so that FinishRoulette does not stop the very routine that is calling it.
    roulette = {};
    FinishRoulette();
}

void Shop::FinishRoulette() {
    // Clearing the flag here makes a purchase finish once, whether the routine or Disabled gets
    // here first.
    if (std::exchange(randomizing, false)) {
        roulette.Stop();
        UnlockPaidItem();
        Apply();
    }
}

void Shop::UnlockPaidItem() const {
    // Without a paid page, -1 yields no locked slots and nothing is unlocked.
    const int paidPage = Store::GetInt(kPaidPageKey, -1);
    Store::Remove(kPaidPageKey);
    if (const std::vector<int> indices = LockedSlots(paidPage); !indices.empty()) {
        Unlock(paidPage, AnyOf(indices));
    }
}

}  // namespace qh
