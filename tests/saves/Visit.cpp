/*
 * Plays one scripted sitting, from the shop to the end of two days, and keeps books of what the
 * player is due. The steps put deals into openDeals, and FrameEnded books each in the frame in
 * which its condition first holds, before the witness sees the books. Play compares them with the
 * store at the end. The order of the steps matters: GetKeys stops videos from loading, BuyBooster
 * relies on that and then lets them load again for the tripled reward.
 */
#include "saves/Visit.h"

#include "desktop/Launch.h"
#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/scene/Log.h"
#include "engine/store/Store.h"
#include "game/days/GameController.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/economy/Booster.h"
#include "game/interface/economy/BoosterUI.h"
#include "game/interface/economy/Shop.h"
#include "game/interface/economy/Wallet.h"
#include "playtest/play/DayPlay.h"
#include "playtest/play/OpenHouse.h"
#include "playtest/skills/Buttons.h"

namespace qh::savecheck {
namespace {

using namespace playtest;

/// Short days, the first of which offers boosters.
constexpr Holdings kAtFirst{.days = 2, .crystals = 1000, .keys = 1};
constexpr Holdings kShopVideo{.crystals = 50};
constexpr Holdings kKeyVideo{.keys = 1};
constexpr Holdings kKeyOffer{.crystals = -100, .keys = 5};

constexpr float kFrameSeconds = 1.0F / 30;
constexpr float kLongestWait = 10;  ///< Seconds.
constexpr float kCoinFlight = 1;    ///< Seconds.

const GameController& Game() {
    return *GameController::Existing();
}

int DayReward() {
    return Game().baseReward + Game().reward;
}

}  // namespace

SimulationSettings SettingsFor(const std::string& dataFolder, std::uint64_t seed) {
    return {.contentDir = FindContentFolder(), .dataFolder = dataFolder, .seed = seed, .frameSeconds = kFrameSeconds};
}

Visit::Visit(SimulationSettings wanted, Witness onFrame)
    : Simulation(std::move(wanted)), witness(std::move(onFrame)), due(kAtFirst) {
    // With 2 days behind her, the progress is written for day 3.
    WriteProgress(due.days + 1);
    Store::SetString("Wallet_crystals_", std::to_string(due.crystals));
    Store::SetString("Wallet_keys_", std::to_string(due.keys));
}

void Visit::Play() {
    playtest::Launch(pilot);
    BuyLookAndEarnCrystals();
    GetKeys();
    BuyBooster();
    WinDay(true);
    WinDay(false);
    if (Holdings::Stored() != due || Log::FaultCount() > 0) {
        pilot.Fail("the store has " + Holdings::Stored().Text() + ", and the books have " + due.Text());
    }
}

void Visit::FrameEnded() {
    // Each open deal is asked once a frame, and is gone once it holds. Conditions may therefore
    // keep state between frames, or add to the books themselves, as the one in WinDay does.
    std::erase_if(openDeals, [this](const Deal& deal) {
        const bool isStruck = deal.isStruck();
        due += isStruck ? deal.change : Holdings{};
        return isStruck;
    });
    witness(due);
}

void Visit::BuyLookAndEarnCrystals() {
    const Ref<const Shop> shop = Game().shop;
    playtest::Press(pilot, "BtnShop");
    // Look and price are due as soon as the roulette spins, not when it stops. The deal is open
    // before the press, so that no frame of the spin is missed.
    openDeals.push_back({[shop] { return shop->randomizing; }, {.crystals = -shop->packs[0].price, .looks = 1}});
    playtest::Press(pilot, "BtnUnlock");
    pilot.Expect([shop] { return !shop->randomizing; }, kLongestWait, "the roulette to stop");
    playtest::Press(pilot, "BtnCrystalsTab");
    WatchVideo("BtnFreeCrystals", kShopVideo);
    pilot.Wait(kCoinFlight);
    PressAway(pilot, "BtnCloseShop");
}

void Visit::GetKeys() {
    playtest::Press(pilot, "BtnChallenges");
    const Ref<const Wallet> keys = Wallet::GetWallet(Wallet::CurrencyType::keys);
    // The amount is noted before the press, and the first change to it strikes the deal.
    openDeals.push_back({[keys, before = keys->Amount()] { return keys->Amount() != before; }, kKeyOffer});
    playtest::Press(pilot, "BtnBuy5Keys");
    pilot.Wait(kCoinFlight);
    // With no further video to be had, the booster cards ask for crystals.
    GetPlatform().GetAdNetwork().failures.load = true;
    WatchVideo("BtnKeyVideo", kKeyVideo);
    PressAway(pilot, "BtnCloseChallenges");
}

void Visit::BuyBooster() {
    OpenStartPanel(pilot);
    if (!FindButton("BtnBoosterCrystals")) {
        playtest::Press(pilot, "BtnBoosterVideo");
    }
    const auto isBought = [] { return !GameState::Instance().appliedBoosters.empty(); };
    const auto isUsed = [] { return GameState::InDay() && !Game().IsLoading(); };
    openDeals.push_back({isBought, {.crystals = -Game().boosters[0]->booster->price, .boosters = 1}});
    // This deal outlives the method: it strikes in WinDay, once the day has loaded, and takes back
    // the booster that the deal above added.
    openDeals.push_back({isUsed, {.boosters = -1}});
    playtest::Press(pilot, "BtnBoosterCrystals");
    GetPlatform().GetAdNetwork().failures.load = false;
}

void Visit::WinDay(bool tripled) {
    StartDay(pilot);
    const auto isWon = [this] {
        const bool won = TaskManager::Existing()->completed;
        // The reward is read in the frame of the win rather than fixed when the deal is made. As
        // the deal is dropped on true, it is added once.
        due.crystals += won ? DayReward() : 0;
        return won;
    };
    // The condition uses the TaskManager without asking whether there is one, so the deal is
    // opened only after the day has started.
    openDeals.push_back({isWon, {.days = 1}});
    if (const DayOutcome outcome = PlayDay(pilot); outcome.result != DayOutcome::Result::Won) {
        pilot.Fail("the day is not won: " + outcome.trouble);
    }
    if (tripled) {
        // The win has already booked the plain reward, so the video adds two more. A reward of 40
        // gives 40 at the win and 80 after the video, 120 in all.
        ExpectVideoToPay({.crystals = 2 * DayReward()});
    }
    CollectReward(pilot, tripled ? Reward::Tripled : Reward::Plain);
}

void Visit::WatchVideo(std::string_view button, Holdings reward) {
    ExpectVideoToPay(reward);
    playtest::Press(pilot, button);
    DismissPanels(pilot);
}

void Visit::ExpectVideoToPay(Holdings reward) {
    // The deal is made before the video starts. Without hasPlayed, it would strike at once,
    // because nothing is playing yet. The reference lets each call see the current state.
    auto isClosed = [&video = GetPlatform().GetAdNetwork().Playing(), hasPlayed = false]() mutable {
        hasPlayed = hasPlayed || video;
        return hasPlayed && !video;
    };
    openDeals.push_back({isClosed, reward});
}

}  // namespace qh::savecheck
