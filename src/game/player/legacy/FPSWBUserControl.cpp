/*
 * Feeds camera-relative input to the FPSWBController on the same object. Frame collects a jump
 * press and PhysicsStep hands it over with the movement.
 */
#include "game/player/legacy/FPSWBUserControl.h"

#include "engine/data/Description.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/player/legacy/FPSWBController.h"

namespace qh::FPS_WithBody {

REGISTER_COMPONENT(FPSWBUserControl);

void FPSWBUserControl::FirstFrame() {
    character = Get<FPSWBController>();
    if (Camera::Main()) {
        // If there is no main camera, cam stays empty and PhysicsStep falls back to the world
        // axes.
        cam = Camera::Main()->GetTransform();
    } else {
        Log::Warning(
            "Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for "
            "camera-relative controls.");
    }
}

void FPSWBUserControl::Frame() {
    jump = jump || InputManager::Instance().GetButtonDown(Buttons::kJump);
}

void FPSWBUserControl::PhysicsStep() {
    auto& input = InputManager::Instance();
    // Flattened before normalising, so looking up or down does not weaken the forward movement.
    const Vec3 forward = cam ? Normalized(Flattened(cam->Forward())) : kForward;
    const Vec3 right = cam ? cam->Right() : kRight;
    const Vec3 move = forward * input.GetAxis(Axes::kVertical) + right * input.GetAxis(Axes::kHorizontal);
    // Left Shift halves the movement here. The exchange clears the jump, so one press is passed on
    // once.
    character->Move(Input::KeyHeld(Key::LeftShift) ? move / 2.0F : move, false, std::exchange(jump, false));
}

}  // namespace qh::FPS_WithBody
