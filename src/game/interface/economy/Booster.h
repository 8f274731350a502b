#pragma once

#include <string>
#include <string_view>

#include "engine/data/Assets.h"
#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

struct Sprite;

/// Something that makes one day easier. The name of its object selects its effect and its texts.
class Booster : public Component {
public:
    /// The one booster whose texts name the seconds that it gives.
    static constexpr std::string_view kBabyBooster = "BoosterBaby";

    static void Describe(Description<Booster>& booster);

    void Buyed() { onBuy.Invoke(); }

    /// Bought, and not yet used by a day. It is stored, so that neither quitting nor a challenge loses the purchase.
    bool IsWaiting() const;
    void SetWaiting(bool waiting) const;

    Asset<Sprite> icon;
    Asset<Sprite> smallIcon;  ///< Shown during the day.
    int price = 0;            ///< Crystals.
    CallbackList<> onBuy;
    std::string shortDescription;
    std::string longDescription;
};

}  // namespace qh
