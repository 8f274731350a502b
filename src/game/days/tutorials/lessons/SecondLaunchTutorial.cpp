/*
 * Runs the shop lesson as a single coroutine: it adjusts the crystal balance, puts one price on
 * every pack, waits for the shop to open and the balance to change, then records the stage and
 * restores the prices. Afterwards it shows the start hint until the start panel opens. The same
 * vector must go through both price swaps, because between them it holds the real prices.
 */
#include "engine/data/Description.h"
#include "game/core/scene/GroupNames.h"
#include "game/core/scene/Groups.h"
#include "game/days/GameController.h"
#include "game/days/SavedProgress.h"
#include "game/days/tutorials/Tutorial.h"
#include "game/interface/economy/Exclamation.h"
#include "game/interface/economy/Shop.h"
#include "game/interface/economy/Wallet.h"

namespace qh {

/// Leads the player to the shop after her first day, and makes sure that she can afford something there.
class SecondLaunchTutorial : public Tutorial {
public:
    void Init() override { Groups::Instance().SetGroupState(GroupNames::kStartHint, false); }

    Routine Job() override {
        shop = GameController::Instance().shop;
        if (!shop) {
            co_await Idle();
        }
        wallet = Wallet::Crystals();
        Groups::Instance().SetGroupState(GroupNames::kShopHint, true);
        // The argument is the difference to the price: 30 for a balance of 20, but -20 for one of
        // 70.
        wallet->Add(kPrice - wallet->Amount());
        // Read after the top-up, so that the top-up itself does not count as the change awaited
        // below.
        const int am = wallet->Amount();
        std::vector<int> prices(shop->packs.size(), kPrice);
        SwapPrices(prices);

        co_await Until([this] { return shop->Object().IsActive(); });
        Groups::Instance().FirstOf(GroupNames::kShopHint)->SetActive(false);
        // Any change of balance ends the wait, whichever way it goes.
        co_await Until([this, am] { return wallet->Amount() != am; });
        SavedProgress::SetLaunchStage(SavedProgress::Launch::Done);
        Groups::Instance().SetGroupState(GroupNames::kShopHint, false);
        SwapPrices(prices);
        done = true;

        co_await Until([this] { return !shop->Object().IsActive(); });
        co_await Seconds(kTimeToAdmire);
        Groups::Instance().SetGroupState(GroupNames::kStartHint, true);
        co_await Until([panel = Groups::Instance().FirstOf(GroupNames::kStartPanel)] { return panel->IsActive(); });
        Groups::Instance().SetGroupState(GroupNames::kStartHint, false);
        co_await Idle();
    }

private:
    static constexpr int kPrice = 50;          ///< Crystals.
    static constexpr float kTimeToAdmire = 5;  ///< Seconds.

    /// Puts those prices on the shop's pages, and keeps the ones that were there in their place.
    void SwapPrices(std::vector<int>& prices) const {
        // The vector was sized from the packs, so their number must not shrink between the two
        // swaps.
        for (size_t i = 0; i < prices.size(); ++i) {
            std::swap(shop->packs[i].price, prices[i]);
        }
        shop->Apply();
        if (const Ref<Exclamation> excl = FindFirst<Exclamation>()) {
            excl->Check(wallet);
        }
    }

    Ref<Shop> shop;
    Ref<Wallet> wallet;
};

REGISTER_COMPONENT(SecondLaunchTutorial);

}  // namespace qh
