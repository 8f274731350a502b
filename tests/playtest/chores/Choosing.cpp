#include "playtest/chores/Choosing.h"

#include "playtest/skills/FloorMap.h"
#include "playtest/skills/Sight.h"

namespace qh::playtest {

bool IsAvailable(const Component& thing) {
    const Ref<Item> item = thing.Get<Item>();
    return !thing.IsEnding() && (!item || !item->busy);
}

bool IsInView(const Component& thing) {
    constexpr float kReach = 3;  ///< Metres.
    const Sight sight(thing.Object());
    const Vec3 eyeLevel = kUp * mother::Eye().y;
    const auto hasView = [&](Vec3 place) {
        return glm::length(Flattened(sight.Middle() - place)) < kReach && sight.IsPlainFrom(place + eyeLevel);
    };
    return hasView(Flattened(mother::Feet())) || FloorMap().FindRoute(mother::Feet(), hasView);
}

}  // namespace qh::playtest
