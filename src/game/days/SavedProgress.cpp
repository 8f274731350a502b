/*
 * Reads and writes the progress straight in the store, without a copy in memory, so each reader
 * sees what was last set. Checks sit in the readers of the day, the reward and the launch stage,
 * while the setters write what they are given. Paying a reward joins two steps, lowering the debt
 * and filling the wallet.
 */
#include "game/days/SavedProgress.h"

#include <algorithm>

#include "engine/scene/Random.h"
#include "engine/store/Store.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/economy/Wallet.h"

namespace qh::SavedProgress {
namespace {

constexpr std::string_view kDayKey = "CurentTask";
constexpr std::string_view kOwedRewardKey = "OwedReward";
constexpr std::string_view kCanContinueKey = "CanContinue";
constexpr std::string_view kLaunchKey = "FirstLaunch";
constexpr std::string_view kSequenceTypeKey = "DaysSequenceType";

/// Far beyond any real game, and far from overflowing.
constexpr int kLastDay = 999'998;
constexpr int kLargestReward = 10'000;  ///< Crystals.

}  // namespace

int Day() {
    return std::clamp(Store::GetInt(kDayKey), 0, kLastDay);
}

void SetDay(int day) {
    Store::SetInt(kDayKey, day);
}

bool HasUncountedWin() {
    return Store::GetInt(TaskManager::kCompletedKey) == 1;
}

void ClearUncountedWin() {
    Store::SetInt(TaskManager::kCompletedKey, 0);
}

int OwedReward() {
    const int owed = Store::GetInt(kOwedRewardKey);
    // An amount out of range counts as no debt instead of being clamped, so 10,001 reads as 0 and
    // not as 10,000.
    return owed >= 0 && owed <= kLargestReward ? owed : 0;
}

void SetOwedReward(int crystals) {
    Store::SetInt(kOwedRewardKey, crystals);
}

void PayOwed(int crystals) {
    // Never leaves a negative debt: paying 8 of 5 owed stores 0.
    SetOwedReward(std::max(OwedReward() - crystals, 0));
    Wallet::Crystals()->Add(crystals);
}

bool CanContinue() {
    return Store::GetInt(kCanContinueKey) == 1;
}

void SetCanContinue(bool canContinue) {
    Store::SetInt(kCanContinueKey, canContinue ? 1 : 0);
}

Launch LaunchStage() {
    // Without a saved value the stage is First, so a new player gets the first lesson. Unknown
    // numbers become Done, which asks for no lesson.
    const auto stage = static_cast<Launch>(Store::GetInt(kLaunchKey, static_cast<int>(Launch::First)));
    return stage == Launch::First || stage == Launch::Second ? stage : Launch::Done;
}

void SetLaunchStage(Launch stage) {
    Store::SetInt(kLaunchKey, static_cast<int>(stage));
}

int DaysSequenceType() {
    if (!Store::Has(kSequenceTypeKey)) {
        Store::SetInt(kSequenceTypeKey, Random::Range(0, 2));
    }
    return Store::GetInt(kSequenceTypeKey);
}

}  // namespace qh::SavedProgress
