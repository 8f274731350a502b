/*
 * Writes the balance of one currency's wallet into a label. The first frame subscribes to the
 * wallet's changes and also shows the amount at once, since the label would otherwise stay as it
 * was until the next change.
 */
#include "game/interface/economy/DisplayWalletAmount.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"

namespace qh {

REGISTER_COMPONENT(DisplayWalletAmount);

void DisplayWalletAmount::Describe(Description<DisplayWalletAmount>& display) {
    display.Field("type", &DisplayWalletAmount::type).Field("lblAmount", &DisplayWalletAmount::lblAmount);
}

void DisplayWalletAmount::FirstFrame() {
    const Ref<Wallet> wallet = Wallet::GetWallet(type);
    wallet->onValueChanged.Add({this, &DisplayWalletAmount::Show});
    Show(wallet);
}

void DisplayWalletAmount::Show(Ref<Wallet> wallet) {
    if (lblAmount) {
        lblAmount->text = std::to_string(wallet->Amount());
        return;
    }
    // Without a label, the log gets this object and its chain of parents, which tells where in the
    // scene the label is missing.
    Log::Error(">>>{}", NameOf(this));
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        Log::Error("{}", object->name);
    }
}

}  // namespace qh
