#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace qh {

class SceneObject;
class Transform;

/// Where an item comes to rest when she lays it down.
struct LayingPlace {
    Vec3 position;
    Quat rotation;
};

/// On the fixed surface that `view` looks at within `reach`, past anything loose: upright, just above it, and beside
/// whatever lies there already, or else on top of it. Nothing when the view meets no such surface. `her` is left out of
/// the search, and so is what she holds.
std::optional<LayingPlace> FindLayingPlace(const Transform& view, const Ref<SceneObject>& her, const SceneObject& item,
                                           float reach);

}  // namespace qh
