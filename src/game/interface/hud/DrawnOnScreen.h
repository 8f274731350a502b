#pragma once

#include <optional>
#include <vector>

#include "engine/render/MeshVisual.h"
#include "engine/ui/Box.h"

namespace qh {

class Camera;
class SceneObject;

/// Measures where an object is drawn on the screen. It keeps its list of pieces from one measure to the next, so that
/// measuring in every frame allocates nothing.
class DrawnOnScreen {
public:
    /// The smallest upright box of pixels round the meshes that the object and all that is shown below it draw, or
    /// none when it draws no mesh or some of it lies behind the eye.
    std::optional<Box> Measure(const Camera& eye, const SceneObject& object);

private:
    /// Each piece turned as it is: a box along the world's axes round a turned head would reach far past it.
    std::vector<PosedBox> pieces;
};

}  // namespace qh
