#pragma once

#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Ref.h"

namespace qh {

class SceneObject;

/// The solid shapes of a thing and what hangs below it, where they are now.
std::vector<Volume> SolidsOf(const SceneObject& thing);

/// Whether the solids, moved by `shift`, stay clear of everything fixed. `her` is left out, with what she holds.
bool IsClearOfFixedThings(const std::vector<Volume>& solids, Vec3 shift, const Ref<SceneObject>& her);

}  // namespace qh
