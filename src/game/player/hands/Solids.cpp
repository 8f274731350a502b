#include "game/player/hands/Solids.h"

#include <algorithm>

#include "engine/physics/Casts.h"
#include "engine/scene/SceneObject.h"

namespace qh {

std::vector<Volume> SolidsOf(const SceneObject& thing) {
    std::vector<Volume> solids;
    for (const Ref<Collider>& collider : thing.GetAllInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger()) {
            solids.push_back(collider->WorldVolume());
        }
    }
    return solids;
}

bool IsClearOfFixedThings(const std::vector<Volume>& solids, Vec3 shift, const Ref<SceneObject>& her) {
    std::vector<Ref<Collider>> found;
    const auto isFixed = [](const Ref<Collider>& other) { return !other->AttachedBody(); };
    return std::ranges::all_of(solids, [&](const Volume& solid) {
        FindOverlapping(solid.Shifted(shift), found, {.hitsTriggers = false, .ignoredTree = her});
        return std::ranges::none_of(found, isFixed);
    });
}

}  // namespace qh
