#pragma once

#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"

namespace qh {

/// Keeps a camera on a target transform.
class CameraController : public Component {
public:
    static constexpr int kStepOrder = StepOrder::kCameraController;

    static void Describe(Description<CameraController>& camera);

    void AfterFrame() override;

    Ref<Transform> target;
    Vec3 shift{0};
    Quat rotShift = kNoRotation;
};

}  // namespace qh
