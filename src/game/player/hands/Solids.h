#pragma once

#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Ref.h"

namespace qh {

class SceneObject;

/// The solid shapes of a thing and what hangs below it, where they are now.
std::vector<Volume> SolidsOf(const SceneObject& thing);

/// What solids may not overlap: anything solid, or only what is fixed.
enum class Meeting { Anything, Fixed };

/// Whether the solids, moved by `shift`, stay clear of what they may not meet. `her` is left out, with what she holds.
bool IsClear(const std::vector<Volume>& solids, Vec3 shift, const Ref<SceneObject>& her, Meeting meeting);

}  // namespace qh
