#pragma once

#include "engine/scene/Component.h"

namespace qh::FPS_WithBody {

/// Turns a body and its camera by the look axes, and keeps the cursor locked meanwhile.
class MouseLook {
public:
    static void Describe(Description<MouseLook>& look);

    void Init(const Transform& character, const Transform& camera);
    /// `xR` receives this frame's yaw in degrees.
    void LookRotation(Transform& character, Transform& camera, float& xR);
    void SetCursorLock(bool value);

    float XSensitivity = 2;
    float YSensitivity = 2;
    bool clampVerticalRotation = true;
    float MinimumX = -90;  ///< Degrees.
    float MaximumX = 90;
    bool smooth = false;
    float smoothTime = 5;  ///< Per second.
    bool lockCursor = true;

private:
    void UpdateCursorLock();

    Quat characterTarget = kNoRotation;
    float cameraPitch = 0;  ///< Degrees.
    bool cursorIsLocked = true;
};

}  // namespace qh::FPS_WithBody
