/*
 * Places its object on the line from a target to the camera, every frame, even while the cover is
 * hidden.
 */
#include "game/household/legacy/Censor.h"

#include "engine/data/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/Visual.h"

namespace qh {

REGISTER_COMPONENT(Censor);

void Censor::Describe(Description<Censor>& censor) {
    censor.Field("target", &Censor::target)
        .Field("activator", &Censor::activator)
        .Field("rend", &Censor::rend)
        .Field("dist", &Censor::dist);
}

void Censor::FirstFrame() {
    // Looked up once, so a later change of main camera is not followed.
    cam = Camera::Main();
}

void Censor::Frame() {
    rend->SetEnabled(!activator->IsActive());
    const Vec3 toCamera = Normalized(cam->GetTransform().Position() - target->Position());
    // The cover's forward direction points away from the camera, back at the target.
    GetTransform().SetPose(target->Position() + toCamera * dist, RotationFacing(-toCamera));
}

}  // namespace qh
