#pragma once

#include "engine/scene/Component.h"

namespace qh {

class ShopItem;

/// The panel in which crystals are earned, and spent on the baby's look.
class Shop : public Component {
public:
    /// One page.
    struct ItemsPack {
        static void Describe(Description<ItemsPack>& pack);

        std::string name;
        std::vector<Ref<ShopItem>> items;
        int price = 200;  ///< Crystals.
    };

    static void Describe(Description<Shop>& shop);

    /// Gives the baby the look that was chosen, once.
    void Init();
    /// Draws the current page.
    void Apply();

    std::vector<ItemsPack> packs;
};

}  // namespace qh
