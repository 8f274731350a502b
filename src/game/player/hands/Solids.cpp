/*
 * Gathers the solid volumes of a thing and its parts, then tests them at a shifted position. The
 * volumes are a world-space snapshot, so `Take` has to run again once the thing has moved or
 * turned.
 */
#include "game/player/hands/Solids.h"

#include <algorithm>

#include "engine/physics/Casts.h"
#include "engine/scene/SceneObject.h"

namespace qh {

void Solids::Take(const SceneObject& thing) {
    colliders.clear();
    thing.ForEachWithin(Hidden::Skip, [this](const SceneObject& part) { part.GetAll(colliders); });
    shapes.clear();
    for (const Ref<Collider>& collider : colliders) {
        if (collider->IsEnabled() && !collider->IsTrigger()) {
            shapes.push_back(collider->WorldVolume());
        }
    }
}

bool Solids::AreClearOfFixedThings(Vec3 shift, const Ref<SceneObject>& her) {
    const auto isFixed = [](const Ref<Collider>& other) { return !other->AttachedBody(); };
    // Without shapes the answer is true. A collider with an attached body does not count as an
    // obstacle.
    return std::ranges::all_of(shapes, [&](const Volume& shape) {
        FindOverlapping(shape.Shifted(shift), found, {.hitsTriggers = false, .ignoredTree = her});
        return std::ranges::none_of(found, isFixed);
    });
}

}  // namespace qh
