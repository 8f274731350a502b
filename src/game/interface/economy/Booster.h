#pragma once

#include "engine/data/Assets.h"
#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

struct Sprite;

/// Something bought in the open house that makes the next day easier. The name of its object selects the effect.
class Booster : public Component {
public:
    /// The one whose texts hold the seconds that it adds.
    static constexpr std::string_view kBabyBooster = "BoosterBaby";

    static void Describe(Description<Booster>& booster);

    void Buyed() { onBuy.Invoke(); }

    Asset<Sprite> icon;
    Asset<Sprite> smallIcon;  ///< Shown during the day.
    int price = 0;            ///< Crystals.
    CallbackList<> onBuy;
    std::string shortDescription;
    std::string longDescription;
};

}  // namespace qh
