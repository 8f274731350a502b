/*
 * Hands out the crystals earned with a video as a row of coins, each paying part of the sum. The
 * whole sum is first stored as a debt, and each payment moves its part from the debt to the
 * wallet, so the rest is still on record if the game stops midway. SettleCrystals pays the
 * remainder in one go.
 */
#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/store/Store.h"
#include "game/core/audio/ButtonSound.h"
#include "game/days/GameState.h"
#include "game/interface/economy/Shop.h"
#include "game/interface/economy/Wallet.h"
#include "game/interface/hud/FlyingCoin.h"
#include "game/interface/services/ads/AdBreak.h"
#include "game/interface/services/analytics/Analytics.h"

namespace qh {
namespace {

/// Holds the crystals of watched videos that have not reached the wallet yet.
constexpr std::string_view kOwedKey = "ShopOwedCrystals";

/// A larger debt can only be a damaged value.
constexpr int kLargestDebt = 1'000'000;

constexpr float kMostCoins = 20;
constexpr float kCrystalsForMostCoins = 100;

int OwedCrystals() {
    const int owed = Store::GetInt(kOwedKey);
    return owed > 0 && owed <= kLargestDebt ? owed : 0;
}

}  // namespace

void Shop::AddCrystals(int num) {
    PlayClickFeedback();
    AdBreak::Show(AdType::unskipablevideo, {this, [this, num] { StartCoinFlight(num); }});
}

void Shop::StartCoinFlight(int num) {
    // An older debt joins the new flight, because the new payout replaces the one still running.
    const int owed = OwedCrystals() + num;
    Store::SetInt(kOwedKey, owed);
    // 50 crystals give 10.5, cut to 10 coins; from 100 crystals on there are 20.
    const float coins = glm::mix(1.0F, kMostCoins, Saturate(static_cast<float>(num) / kCrystalsForMostCoins));
    payout = CoinPayout(static_cast<int>(coins), owed, 1);

    Analytics::SendEvent("CrystalsForAd", 0,
                         {"fb_level", GameState::Instance().currentTask, "fb_balance", Wallet::Crystals()->Amount()});
    // Coins fly from Frame, so a panel that is not running when the video ends is paid at once.
    if (!IsRunning()) {
        SettleCrystals();
    }
}

void Shop::FlyCoins() {
    if (!payout.HasCoins()) {
        return;
    }
    timer -= Time::Delta();
    if (timer <= 0) {
        timer = CoinPayout::kInterval;
        coinTemplate->Launch(Object().Parent());
        PayOwedCrystals(payout.TakeCoin());
    }
}

void Shop::PayOwedCrystals(int crystals) {
    // The debt shrinks before the wallet grows, so a stop in between cannot pay the same crystals
    // twice.
    Store::SetInt(kOwedKey, OwedCrystals() - crystals);
    Wallet::Crystals()->Add(crystals);
}

void Shop::SettleCrystals() {
    // The waiting coins are dropped because their crystals are part of the debt paid below.
    payout = {};
    if (const int owed = OwedCrystals(); owed > 0) {
        PayOwedCrystals(owed);
    }
}

}  // namespace qh
