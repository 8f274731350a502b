/*
 * Narrows a wish to a single toy, drawn at random in `Init` and redrawn by `ReplaceMissingToy`,
 * which looks once a frame.
 */
#include "game/household/wishes/ToyWish.h"

#include "engine/data/Description.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "game/household/baby/Toy.h"

namespace qh {

REGISTER_COMPONENT(ToyWish);

void ToyWish::Init() {
    Wish::Init();
    PickNewToy();
}

// The test for `toy` comes first, so that a wish without a toy cannot match an event that carries
// none.
bool ToyWish::Check(std::string_view /*evName*/, const EventData& data) const {
    return toy && data.first.text == eventName && data.second.As<Toy>() == toy;
}

void ToyWish::PickNewToy() {
    // With no toys to draw from, the current toy and texts stay.
    if (const auto toys = FindAll<Toy>(); !toys.empty()) {
        SetToy(toys[static_cast<size_t>(Random::Range(0, static_cast<int>(toys.size())))]);
    }
}

void ToyWish::SetToy(Ref<Toy> wished) {
    toy = wished;
    description = toy ? "Toy " + toy->toyName : "Toy";
    if (toy) {
        image = toy->icon;
    }
}

Routine ToyWish::ReplaceMissingToy() {
    while (true) {
        if (!toy) {
            PickNewToy();
        }
        co_await NextFrame();
    }
}

}  // namespace qh
