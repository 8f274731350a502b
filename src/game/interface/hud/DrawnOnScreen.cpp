/*
 * Collects the posed boxes of the enabled meshes under a shown object, then projects their corners
 * and grows one pixel box round them. The result is all or nothing: a single corner that is not
 * beyond the near plane gives none.
 */
#include "game/interface/hud/DrawnOnScreen.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Element.h"

namespace qh {

std::optional<Box> DrawnOnScreen::Measure(const Camera& eye, const SceneObject& object) {
    if (!object.IsActive()) {
        return std::nullopt;
    }
    pieces.clear();
    object.ForEachWithin(Hidden::Skip, [this](const SceneObject& part) {
        const MeshVisual* visual = FindPart<MeshVisual>(part);
        if (visual != nullptr && visual->IsEnabled()) {
            visual->AddPosedBoxes(pieces);
        }
    });
    if (pieces.empty()) {
        return std::nullopt;
    }
    Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const PosedBox& piece : pieces) {
        const Bounds& local = piece.box;
        // The three bits of the number pick the low or high end of each axis: corner 5, binary
        // 101, is high x, low y and high z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{(corner & 1) != 0 ? local.high.x : local.low.x,
                             (corner & 2) != 0 ? local.high.y : local.low.y,
                             (corner & 4) != 0 ? local.high.z : local.low.z};
            const Vec3 pixel = eye.WorldToScreen(Vec3(piece.toWorld * Vec4(point, 1)));
            if (pixel.z <= eye.nearPlane) {
                return std::nullopt;
            }
            box = {glm::min(box.min, Vec2(pixel)), glm::max(box.max, Vec2(pixel))};
        }
    }
    return box;
}

}  // namespace qh
