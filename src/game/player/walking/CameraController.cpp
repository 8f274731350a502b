/*
 * Copies the target's rotation and its position plus shift in AfterFrame. The shift is added in
 * world axes, so it doesn't turn with the target.
 */
#include "game/player/walking/CameraController.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(CameraController);

void CameraController::Describe(Description<CameraController>& camera) {
    camera.Field("target", &CameraController::target)
        .Field("shift", &CameraController::shift)
        .Field("rotShift", &CameraController::rotShift);
}

void CameraController::AfterFrame() {
    if (target) {
        GetTransform().SetPose(target->Position() + shift, target->Rotation());
    }
}

}  // namespace qh
