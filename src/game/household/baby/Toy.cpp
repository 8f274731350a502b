/*
 * Publishes the toy's name, its hand points, its icon and its one-hand flag by name, and adds no
 * behaviour of its own.
 */
#include "game/household/baby/Toy.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"

namespace qh {

REGISTER_COMPONENT(Toy);

void Toy::Describe(Description<Toy>& toy) {
    toy.Field("toyName", &Toy::toyName)
        .Field("posHandler", &Toy::posHandler)
        .Field("leftHandHandler", &Toy::leftHandHandler)
        .Field("rightHandHandler", &Toy::rightHandHandler)
        .Field("icon", &Toy::icon)
        .Field("oneHand", &Toy::oneHand);
}

}  // namespace qh
