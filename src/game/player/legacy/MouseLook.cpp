/*
 * Adds the look axes to a stored yaw for the body and a stored pitch for the camera, then moves
 * both transforms towards them. Init has to come before the first LookRotation, or the view starts
 * from no rotation.
 */
#include "game/player/legacy/MouseLook.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"

namespace qh::FPS_WithBody {

void MouseLook::Describe(Description<MouseLook>& look) {
    look.Field("XSensitivity", &MouseLook::XSensitivity)
        .Field("YSensitivity", &MouseLook::YSensitivity)
        .Field("clampVerticalRotation", &MouseLook::clampVerticalRotation)
        .Field("MinimumX", &MouseLook::MinimumX)
        .Field("MaximumX", &MouseLook::MaximumX)
        .Field("smooth", &MouseLook::smooth)
        .Field("smoothTime", &MouseLook::smoothTime)
        .Field("lockCursor", &MouseLook::lockCursor);
}

void MouseLook::Init(const Transform& character, const Transform& camera) {
    characterTarget = character.LocalRotation();
    // Wraps the angle into -180..180, so that 350 becomes -10. Unwrapped, it would be clamped to
    // MaximumX.
    cameraPitch = std::remainder(EulerAngles(camera.LocalRotation()).x, 360.0F);
}

void MouseLook::LookRotation(Transform& character, Transform& camera, float& xR) {
    xR = InputManager::Instance().GetAxis(Axes::kMouseX) * XSensitivity;
    // At zero sensitivity the yaw follows the body, so turns made elsewhere aren't undone.
    characterTarget = XSensitivity == 0 ? character.LocalRotation() : characterTarget * AngleAxis(xR, kUp);
    cameraPitch -= InputManager::Instance().GetAxis(Axes::kMouseY) * YSensitivity;
    if (clampVerticalRotation) {
        // The stored pitch itself is clamped, so pushing past a limit leaves nothing to unwind.
        cameraPitch = Clamp(cameraPitch, MinimumX, MaximumX);
    }
    const float fraction = smooth ? smoothTime * Time::Delta() : 1;
    character.SetLocalRotation(Slerp(character.LocalRotation(), characterTarget, fraction));
    camera.SetLocalRotation(Slerp(camera.LocalRotation(), AngleAxis(cameraPitch, kRight), fraction));
    if (lockCursor) {
        UpdateCursorLock();
    }
}

void MouseLook::SetCursorLock(bool value) {
    lockCursor = value;
    if (!lockCursor) {
        // Released here because LookRotation stops updating the cursor once lockCursor is off.
        Input::SetCursorLocked(false);
    }
}

void MouseLook::UpdateCursorLock() {
    // Releasing Escape frees the cursor and releasing the pointer locks it again; otherwise the
    // last choice is applied anew.
    if (Input::KeyWentUp(Key::Escape)) {
        cursorIsLocked = false;
    } else if (Input::PointerWentUp()) {
        cursorIsLocked = true;
    }
    Input::SetCursorLocked(cursorIsLocked);
}

}  // namespace qh::FPS_WithBody
