#pragma once

#include "engine/data/Assets.h"
#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

class Picture;
struct Sprite;

/// One look that the shop sells.
class ShopItem : public Component {
public:
    static void Describe(Description<ShopItem>& item);

    void Apply() { onApply.Invoke(); }

    Asset<Sprite> image;
    CallbackList<> onApply;
};

/// One slot of the shop's panel, used by every page in turn.
class ShopItemUI : public Component {
public:
    static void Describe(Description<ShopItemUI>& slot);

    Ref<Picture> parent;  ///< The base, which the roulette flashes.
    Ref<Picture> image;
    Ref<Picture> frame;  ///< Marks the chosen item.
};

}  // namespace qh
