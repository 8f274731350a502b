/*
 * Polls a list of pieces every frame and destroys the owning object when none is left.
 */
#include "game/household/characters/Furs.h"

#include <algorithm>

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Furs);

void Furs::Describe(Description<Furs>& fur) {
    fur.Field("furs", &Furs::furs);
}

void Furs::Frame() {
    // An empty list passes this test as well, so an object without pieces goes in its first frame.
    if (std::ranges::none_of(furs, &Ref<SceneObject>::operator bool)) {
        Destroy(Object());
    }
}

}  // namespace qh
