#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace qh {

/// Something that silences the on-screen controls while it needs the screen.
class IBlocker {
public:
    virtual ~IBlocker() = default;
    virtual bool IsBlocked() const = 0;
};

/// Whether one of those that still exist is blocked.
bool AnyBlocked(const std::vector<Ref<IBlocker>>& blockers);
/// Appends the blocker of each object that has one, unless it is listed already.
void CollectBlockers(const std::vector<Ref<SceneObject>>& objects, std::vector<Ref<IBlocker>>& blockers);

}  // namespace qh
