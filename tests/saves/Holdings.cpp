/*
 * Gathers what the player has from the store and from the running game into one value that can be
 * added to and printed.
 */
#include "saves/Holdings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/RunLocal.h"
#include "engine/store/SavedValues.h"
#include "engine/store/Store.h"
#include "game/days/GameState.h"

namespace qh::savecheck {
namespace {

bool IsBoughtLook(const StoredEntries::value_type& entry) {
    // A slot counts when its value is 1 and its key does not end in _0. One that ends in _10 does
    // count.
    return entry.first.starts_with("IsSlotActive") && !entry.first.ends_with("_0") && Store::GetInt(entry.first) == 1;
}

}  // namespace

Holdings Holdings::Stored() {
    // The wallet keeps its amounts as text, and std::stoi throws where there is no number to read.
    return {
        .days = Store::GetInt("CurentTask"),
        .crystals = std::stoi(Store::GetString("Wallet_crystals_")),
        .keys = std::stoi(Store::GetString("Wallet_keys_")),
        .looks = static_cast<int>(std::ranges::count_if(RunLocal<SavedValues>().Entries(), IsBoughtLook)),
        .boosters = static_cast<int>(GameState::Instance().appliedBoosters.size()),
    };
}

Holdings& Holdings::operator+=(const Holdings& gain) {
    days += gain.days;
    crystals += gain.crystals;
    keys += gain.keys;
    looks += gain.looks;
    boosters += gain.boosters;
    return *this;
}

std::string Holdings::Text() const {
    return fmt::format("{} days, {} crystals, {} keys, {} looks and {} boosters", days, crystals, keys, looks,
                       boosters);
}

}  // namespace qh::savecheck
