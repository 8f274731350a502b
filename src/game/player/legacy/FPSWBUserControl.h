#pragma once

#include "engine/scene/Component.h"

namespace qh::FPS_WithBody {

class FPSWBController;

/// Drives the older walker next to it relative to the main camera.
class FPSWBUserControl : public Component {
public:
    void FirstFrame() override;
    void Frame() override;
    void PhysicsStep() override;

private:
    Ref<FPSWBController> character;
    Ref<Transform> cam;
    bool jump = false;
};

}  // namespace qh::FPS_WithBody
