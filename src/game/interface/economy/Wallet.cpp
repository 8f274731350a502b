#include "game/interface/economy/Wallet.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

namespace qh {
namespace {

/// In the order in which they were loaded.
struct Registry {
    std::vector<Ref<Wallet>> wallets;
};

std::string_view CurrencyName(Wallet::CurrencyType type) {
    return EnumNames(type).at(static_cast<size_t>(type));
}

Ref<Wallet> FirstMatch(const std::vector<Ref<Wallet>>& wallets, Wallet::CurrencyType type, std::string_view wanted) {
    const auto found = std::ranges::find_if(wallets, [&](const Ref<Wallet>& wallet) {
        return wallet && wallet->currency == type && (wanted.empty() || wallet->description == wanted);
    });
    return found != wallets.end() ? *found : nullptr;
}

/// A damaged text counts as 0.
int ParseBalance(std::string_view text) {
    int balance = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), balance);
    return error == std::errc() && end == text.end() ? std::max(balance, 0) : 0;
}

}  // namespace

REGISTER_COMPONENT(Wallet);

void Wallet::Describe(Description<Wallet>& wallet) {
    wallet.Field("description", &Wallet::description)
        .Field("currency", &Wallet::currency)
        .Field("startAmount", &Wallet::startAmount)
        .Field("developerMode", &Wallet::developerMode)
        .Field("onValueChanged", &Wallet::onValueChanged);
}

Ref<Wallet> Wallet::GetWallet(CurrencyType type, std::string_view wanted) {
    Ref<Wallet> wallet = FirstMatch(RunLocal<Registry>().wallets, type, wanted);
    if (!wallet) {
        wallet = FirstMatch(FindAll<Wallet>(), type, wanted);
    }
    if (!wallet) {
        wallet = SceneObject::Create(fmt::format("Wallet{}", CurrencyName(type)))->Add<Wallet>();
        wallet->currency = type;
        wallet->description = wanted;
    }
    wallet->Init();
    return wallet;
}

void Wallet::Init() {
    if (std::exchange(inited, true)) {
        return;
    }
    std::vector<Ref<Wallet>>& wallets = RunLocal<Registry>().wallets;
    std::erase(wallets, nullptr);
    wallets.emplace_back(this);
    Load();
}

void Wallet::Load() {
    amount = ParseBalance(Store::GetString(Key(), std::to_string(startAmount)));
    onValueChanged.Invoke(this);
}

void Wallet::Save() const {
    Store::SetString(Key(), std::to_string(amount));
}

void Wallet::Add(int gain) {
    Init();
    if (gain > 0) {
        SetAmount(amount + std::min(gain, std::numeric_limits<int>::max() - amount));
    }
}

bool Wallet::Spend(int cost) {
    Init();
    if (developerMode) {
        Add(2 * cost);
    }
    if (amount < cost) {
        return false;
    }
    SetAmount(amount - cost);
    return true;
}

std::string Wallet::Key() const {
    return fmt::format("Wallet_{}_{}", CurrencyName(currency), description);
}

void Wallet::SetAmount(int value) {
    amount = value;
    Save();
    onValueChanged.Invoke(this);
}

}  // namespace qh
