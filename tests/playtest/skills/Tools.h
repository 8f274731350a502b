#pragma once

#include "engine/scene/Component.h"
#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// Walks and turns until `tip`, the working end of what she holds, is at `goal`, and keeps it there until `isDone`.
/// A tool that `followsView` is raised and lowered by looking up and down.
void WorkAt(Pilot& pilot, const std::function<Vec3()>& tip, Vec3 goal, bool followsView,
            const std::function<bool()>& isDone);

}  // namespace qh::playtest
