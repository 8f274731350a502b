/*
 * Gathers the blockers of scene objects and asks whether one is blocked. Empty references are
 * skipped in both steps, and an empty list counts as not blocked.
 */
#include "game/core/input/IBlocker.h"

#include <algorithm>

#include "engine/data/Lists.h"
#include "engine/scene/Component.h"

namespace qh {

bool AnyBlocked(const std::vector<Ref<IBlocker>>& blockers) {
    return std::ranges::any_of(blockers, [](const Ref<IBlocker>& blocker) { return blocker && blocker->IsBlocked(); });
}

void CollectBlockers(const std::vector<Ref<SceneObject>>& objects, std::vector<Ref<IBlocker>>& blockers) {
    for (const Ref<SceneObject>& object : objects) {
        if (const Ref<IBlocker> blocker = object ? object->Get<IBlocker>() : nullptr) {
            AddOnce(blockers, blocker);
        }
    }
}

}  // namespace qh
