#pragma once

#include <array>
#include <cstdint>

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// One balance of one currency, stored the moment it changes.
class Wallet : public Component {
public:
    enum class CurrencyType : std::uint8_t { coins, crystals, energy, real, ads, keys };

    static void Describe(Description<Wallet>& wallet);
    /// With an empty description, the first wallet of the currency. A scene without one gets one.
    static Ref<Wallet> GetWallet(CurrencyType type, std::string_view wanted = {});
    static Ref<Wallet> Crystals() { return GetWallet(CurrencyType::crystals); }

    void FirstFrame() override { Init(); }

    /// Registers and loads the wallet, once.
    void Init();
    void Load();
    void Save() const;

    int Amount() const { return amount; }
    /// Ignores 0 and less.
    void Add(int gain);
    /// False, and nothing changes, when the balance is short.
    bool Spend(int cost);

    std::string description;  ///< Tells wallets of one currency apart.
    CurrencyType currency = CurrencyType::coins;
    int startAmount = 0;
    bool developerMode = false;  ///< Spending first adds twice the cost.
    CallbackList<Ref<Wallet>> onValueChanged;

private:
    std::string Key() const;
    void SetAmount(int value);

    int amount = 0;
    bool inited = false;
};

constexpr auto EnumNames(Wallet::CurrencyType /*tag*/) {
    return std::to_array<std::string_view>({"coins", "crystals", "energy", "real", "ads", "keys"});
}

}  // namespace qh
