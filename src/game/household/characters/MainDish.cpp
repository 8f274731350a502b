#include "game/household/characters/MainDish.h"

#include "engine/data/Copy.h"
#include "engine/data/Description.h"
#include "game/household/characters/Cake.h"
#include "game/player/interfaces/InterfaceCollect.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(MainDish);

void MainDish::Describe(Description<MainDish>& dish) {
    dish.Field("foodPoint", &MainDish::foodPoint).Method("OnApply", &MainDish::OnApply);
}

bool MainDish::IsAppropriate(Ref<Item> item) const {
    return item && item->Get<Cake>();
}

void MainDish::OnApply(Ref<Item> item) {
    if (food || !IsAppropriate(item)) {
        return;
    }
    food = Copy(item->Object(), foodPoint->Position(), foodPoint->Rotation());
    food->SetActive(true);
    // If she could take it back, the dish would stay full and the guest would eat it from wherever it was.
    Destroy(food->Get<InterfaceCollect>());
    Destroy(item->Object());
}

}  // namespace qh
