/*
 * Fills the dog's dish with a copy of the helping that a package carries. The food reference
 * doubles as the full-or-empty state: OnApply sets it, and it turns empty when Dog::Eat destroys
 * the helping.
 */
#include "game/household/characters/DogDish.h"

#include "engine/data/Copy.h"
#include "engine/data/Description.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/household/characters/DogFood.h"
#include "game/player/items/Item.h"

namespace qh {

REGISTER_COMPONENT(DogDish);

void DogDish::Describe(Description<DogDish>& dish) {
    dish.Field("feedingPoint", &DogDish::feedingPoint)
        .Field("foodPoint", &DogDish::foodPoint)
        .Method("OnApply", &DogDish::OnApply);
}

bool DogDish::IsAppropriate(Ref<Item> item) const {
    return item && item->Get<DogFood>();
}

void DogDish::OnApply(Ref<Item> item) {
    // A dish that still holds food takes no second helping, and items without DogFood, or no item,
    // do nothing.
    if (food || !IsAppropriate(item)) {
        return;
    }
    food = Copy(*item->Get<DogFood>()->foodTemplate, foodPoint->Position(), foodPoint->Rotation());
    food->GetTransform().SetLocalScale(Vec3(1));
    food->SetActive(true);
    SFXPlayer::Instance().Play(SFXLibrary::instance->dogFood);
}

}  // namespace qh
