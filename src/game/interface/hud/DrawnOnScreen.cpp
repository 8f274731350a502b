#include "game/interface/hud/DrawnOnScreen.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "engine/scene/SceneObject.h"

namespace qh {

std::optional<Box> DrawnOnScreen(const Camera& eye, const SceneObject& object) {
    if (!object.IsActive()) {
        return std::nullopt;
    }
    Bounds drawn;
    object.ForEachWithin(Hidden::Skip, [&drawn](const SceneObject& part) {
        const Ref<MeshVisual> visual = part.Get<MeshVisual>();
        if (visual && visual->IsEnabled()) {
            drawn.Include(visual->WorldBounds());
        }
    });
    if (drawn.IsEmpty()) {
        return std::nullopt;
    }
    Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{(corner & 1) != 0 ? drawn.high.x : drawn.low.x, (corner & 2) != 0 ? drawn.high.y : drawn.low.y,
                         (corner & 4) != 0 ? drawn.high.z : drawn.low.z};
        const Vec3 pixel = eye.WorldToScreen(point);
        if (pixel.z <= eye.nearPlane) {
            return std::nullopt;
        }
        box = {glm::min(box.min, Vec2(pixel)), glm::max(box.max, Vec2(pixel))};
    }
    return box;
}

}  // namespace qh
