/*
 * Keeps one balance for each pair of currency and description. GetWallet looks among the wallets
 * known in this run, then in the scene, and creates one as a last resort; it runs Init before
 * returning, so callers get a loaded balance even ahead of the wallet's first frame. Add and Spend
 * meet in Change, which saves the new amount before it tells the listeners.
 */
#include "game/interface/economy/Wallet.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

namespace qh {
namespace {

/// The wallets of this run, in the order of their `Init`.
std::vector<Ref<Wallet>>& Wallets() {
    return RunLocal<std::vector<Ref<Wallet>>>();
}

std::string_view CurrencyName(Wallet::CurrencyType currency) {
    // The enum value is the index, so the names in EnumNames must keep the order of CurrencyType.
    return EnumNames(currency).at(static_cast<size_t>(currency));
}

/// 0 for a text that is no balance.
int ParseBalance(std::string_view text) {
    int balance = 0;
    const char* end = text.data() + text.size();
    // The number must fill the whole text: 12x gives 0, and -5 is raised to 0. A number too large
    // for an int leaves balance at its initial 0.
    return std::from_chars(text.data(), end, balance).ptr == end ? std::max(balance, 0) : 0;
}

Ref<Wallet> FirstMatch(const std::vector<Ref<Wallet>>& wallets, Wallet::CurrencyType currency,
                       std::string_view description) {
    const auto found = std::ranges::find_if(wallets, [&](const Ref<Wallet>& wallet) {
        // An empty description matches any wallet of the currency, so the first in the list wins.
        return wallet->currency == currency && (description.empty() || wallet->description == description);
    });
    return found != wallets.end() ? *found : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Wallet);

void Wallet::Describe(Description<Wallet>& wallet) {
    wallet.Field("currency", &Wallet::currency)
        .Field("description", &Wallet::description)
        .Field("startAmount", &Wallet::startAmount)
        .Field("developerMode", &Wallet::developerMode)
        .Field("onValueChanged", &Wallet::onValueChanged);
}

Ref<Wallet> Wallet::GetWallet(CurrencyType wanted, std::string_view wantedDescription) {
    std::erase_if(Wallets(), [](const Ref<Wallet>& known) { return !known; });
    Ref<Wallet> wallet = FirstMatch(Wallets(), wanted, wantedDescription);
    if (!wallet) {
        wallet = FirstMatch(FindAll<Wallet>(), wanted, wantedDescription);
    }
    if (!wallet) {
        wallet = SceneObject::Create(fmt::format("Wallet{}", CurrencyName(wanted)))->Add<Wallet>();
        // Both values are part of the store key, so they must be set before Init loads the
        // balance.
        wallet->currency = wanted;
        wallet->description = wantedDescription;
    }
    wallet->Init();
    return wallet;
}

void Wallet::Init() {
    // The flag is set before loading, so a listener that calls Add or Spend during Load does not
    // start a second one.
    if (!std::exchange(inited, true)) {
        Wallets().emplace_back(this);
        Load();
    }
}

void Wallet::Load() {
    // A wallet with nothing stored yet begins with startAmount.
    amount = ParseBalance(Store::GetString(StoreKey(), std::to_string(startAmount)));
    onValueChanged.Invoke(this);
}

void Wallet::Save() const {
    Store::SetString(StoreKey(), std::to_string(amount));
}

void Wallet::Add(int sum) {
    Init();
    if (sum > 0) {
        Change(sum);
    }
}

bool Wallet::Spend(int sum) {
    Init();
    if (developerMode && sum > 0) {
        // Doubled in 64 bits, since twice a large sum may not fit an int. A balance of 10 and a
        // sum of 200 give 410, and 210 after the payment.
        Change(int64_t{2} * sum);
    }
    if (amount < sum) {
        return false;
    }
    Change(-int64_t{sum});
    return true;
}

std::string Wallet::StoreKey() const {
    return fmt::format("Wallet_{}_{}", CurrencyName(currency), description);
}

void Wallet::Change(int64_t difference) {
    // Only the upper end is cut here; Spend has compared the sum with the balance beforehand,
    // which keeps it from falling below 0.
    amount = static_cast<int>(std::min<int64_t>(amount + difference, std::numeric_limits<int>::max()));
    Save();
    onValueChanged.Invoke(this);
}

}  // namespace qh
