/*
 * Places a label at a fixed height over its parent, turns it along the line to the camera and can
 * enlarge it with distance. The height is added in world space in every frame, so a tilted parent
 * does not lower the label.
 */
#include "game/interface/hud/legacy/ToCameraViewer.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"

namespace qh {
namespace {

constexpr float kFullSizeDistance = 5;  ///< Metres beyond which the label stops shrinking on the screen.

}  // namespace

REGISTER_COMPONENT(ToCameraViewer);

void ToCameraViewer::Describe(Description<ToCameraViewer>& viewer) {
    viewer.Field("cam", &ToCameraViewer::cam)
        .Field("height", &ToCameraViewer::height)
        .Field("inverse", &ToCameraViewer::inverse)
        .Field("scaleWithDist", &ToCameraViewer::scaleWithDist)
        .Field("freezeXZ", &ToCameraViewer::freezeXZ);
}

void ToCameraViewer::Created() {
    originalScale = GetTransform().LocalScale();
}

void ToCameraViewer::Frame() {
    if (!cam) {
        cam = Camera::Main();
    }
    // Without a camera the frame is skipped and the search repeated in the next.
    if (!cam) {
        return;
    }
    Transform& transform = GetTransform();
    const Vec3 toCamera = cam->GetTransform().Position() - transform.Position();
    if (const Ref<Transform> parent = transform.Parent()) {
        Vec3 position = freezeXZ ? parent->Position() : transform.Position();
        position.y = parent->Position().y + height;
        transform.SetPosition(position);
    }
    transform.SetRotation(RotationFacing(inverse ? -toCamera : toCamera));
    if (scaleWithDist) {
        // Up to 5 m the factor is 1; at 10 m it is 2, which makes up for the distance.
        transform.SetLocalScale(originalScale * std::max(glm::length(toCamera) / kFullSizeDistance, 1.0F));
    }
}

}  // namespace qh
