#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qh {

/// Fills `hits` with the elements of the screen canvases that stop a finger at that pixel, the frontmost first.
/// An element stops fingers when its `Rect` is `touchable` or one of its components has a pointer step.
void FindElementsAt(Vec2 pixel, std::vector<Ref<SceneObject>>& hits);
/// The frontmost of them, or none.
Ref<SceneObject> ElementAt(Vec2 pixel);

bool HandlesPresses(const SceneObject& object);
bool HandlesDrags(const SceneObject& object);

}  // namespace qh
