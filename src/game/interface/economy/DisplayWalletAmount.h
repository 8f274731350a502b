#pragma once

#include "game/interface/economy/Wallet.h"

namespace qh {

class Label;

/// Shows the balance of a currency and follows its changes.
class DisplayWalletAmount : public Component {
public:
    static void Describe(Description<DisplayWalletAmount>& display);

    void FirstFrame() override;

    Wallet::CurrencyType type = Wallet::CurrencyType::coins;
    Ref<Label> lblAmount;

private:
    void Show(Ref<Wallet> wallet);
};

}  // namespace qh
