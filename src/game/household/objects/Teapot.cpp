/*
 * Accepts an item as its vessel if it carries a CoffeeCup, whatever else it is.
 */
#include "game/household/objects/Teapot.h"

#include "engine/data/Description.h"
#include "game/household/objects/CoffeeCup.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(Teapot);

bool Teapot::Fills(const Item& item) const {
    return static_cast<bool>(item.Get<CoffeeCup>());
}

}  // namespace qh
