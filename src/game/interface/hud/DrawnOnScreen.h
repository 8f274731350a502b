#pragma once

#include <optional>

#include "engine/ui/Box.h"

namespace qh {

class Camera;
class SceneObject;

/// The smallest upright box of pixels round the meshes that the object and all that is shown below it draw, or none
/// when it draws no mesh or some of it lies behind the eye.
std::optional<Box> DrawnOnScreen(const Camera& eye, const SceneObject& object);

}  // namespace qh
