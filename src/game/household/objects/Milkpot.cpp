/*
 * Accepts an item as its vessel if it carries a BabyBottle; with anything else, Dispenser switches
 * the pot instead of docking her.
 */
#include "game/household/objects/Milkpot.h"

#include "engine/audio/SoundClip.h"
#include "engine/data/Description.h"
#include "game/household/objects/BabyBottle.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(Milkpot);

void Milkpot::Describe(Description<Milkpot>& pot) {
    pot.Base<Dispenser>().Field("sound", &Milkpot::sound);
}

bool Milkpot::Fills(const Item& item) const {
    return static_cast<bool>(item.Get<BabyBottle>());
}

}  // namespace qh
