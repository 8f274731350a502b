/*
 * Offers the bag to a cup; `CoffeeCup::Apply` does the rest and replaces the bag with a copy of
 * its own.
 */
#include "game/household/objects/CoffeeBag.h"

#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "game/household/objects/CoffeeCup.h"
#include "game/player/items/Item.h"

namespace qh {
namespace {

// Null both for no item and for one that is not a cup, so one test is enough.
Ref<CoffeeCup> CupOf(const Ref<Item>& item) {
    return item ? item->Get<CoffeeCup>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(CoffeeBag);

void CoffeeBag::Describe(Description<CoffeeBag>& bag) {
    bag.Method("ApplyItem", &CoffeeBag::ApplyItem);
}

bool CoffeeBag::IsAppropriate(Ref<Item> item) const {
    const Ref<CoffeeCup> cup = CupOf(item);
    return cup && !cup->myBag;
}

void CoffeeBag::ApplyItem(Ref<Item> item) const {
    if (const Ref<CoffeeCup> cup = CupOf(item)) {
        Log::Info("Apply {}", NameOf(cup));
        // `Apply` itself refuses when the cup has a bag already.
        cup->Apply(Get<Item>());
    }
}

}  // namespace qh
