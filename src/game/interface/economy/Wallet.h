#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// One balance of one currency, stored the moment it changes. It is never negative and never overflows.
class Wallet : public Component {
public:
    enum class CurrencyType { coins, crystals, energy, real, ads, keys };

    static void Describe(Description<Wallet>& wallet);

    /// The first wallet of the currency, or the one with that description. It is made when the scene has none.
    static Ref<Wallet> GetWallet(CurrencyType wanted, std::string_view wantedDescription = {});
    static Ref<Wallet> Crystals() { return GetWallet(CurrencyType::crystals); }

    void FirstFrame() override { Init(); }

    /// Registers the wallet and loads it, once.
    void Init();
    void Load();
    void Save() const;

    int Amount() const { return amount; }

    /// Ignores a sum of 0 or less.
    void Add(int sum);

    /// False, with nothing taken, when the balance does not suffice.
    bool Spend(int sum);

    CurrencyType currency = CurrencyType::coins;
    std::string description;  ///< Tells wallets of one currency apart.
    int startAmount = 0;
    bool developerMode = false;  ///< Spending first adds twice the sum.
    CallbackList<Ref<Wallet>> onValueChanged;

private:
    std::string StoreKey() const;
    void Change(int64_t difference);

    int amount = 0;
    bool inited = false;
};

constexpr auto EnumNames(Wallet::CurrencyType /*tag*/) {
    return std::to_array<std::string_view>({"coins", "crystals", "energy", "real", "ads", "keys"});
}

}  // namespace qh
