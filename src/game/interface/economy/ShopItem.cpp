/*
 * Registers the shop's item and slot components and describes their fields. What an item does when
 * chosen lies in its onApply callbacks, which the shop runs through Apply.
 */
#include "game/interface/economy/ShopItem.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"

namespace qh {

REGISTER_COMPONENT(ShopItem);
REGISTER_COMPONENT(ShopItemUI);

void ShopItem::Describe(Description<ShopItem>& item) {
    item.Field("image", &ShopItem::image).Field("onApply", &ShopItem::onApply).Method("Apply", &ShopItem::Apply);
}

void ShopItemUI::Describe(Description<ShopItemUI>& slot) {
    slot.Field("parent", &ShopItemUI::parent).Field("image", &ShopItemUI::image).Field("frame", &ShopItemUI::frame);
}

}  // namespace qh
