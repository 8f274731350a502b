/*
 * Publishes the template of the helping that DogDish::OnApply copies.
 */
#include "game/household/characters/DogFood.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(DogFood);

void DogFood::Describe(Description<DogFood>& package) {
    package.Field("foodTemplate", &DogFood::foodTemplate);
}

}  // namespace qh
