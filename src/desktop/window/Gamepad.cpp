/*
 * Turns one game controller into stick events and plays haptic patterns on its motors. Both sides
 * share `padId`, the instance id of the open pad: `Handle` sets it as pads come and go, and `Play`
 * does nothing while there is none.
 */
#include "desktop/window/Gamepad.h"

#include <array>

#include <SDL.h>

namespace qh {
namespace {

struct Rumble {
    float lowMotor;   ///< 0..1.
    float highMotor;  ///< 0..1.
    Uint32 milliseconds;
};

/// In the order of `HapticPattern`.
constexpr std::array<Rumble, 8> kRumbles{{
    {0.0F, 0.2F, 20},
    {0.2F, 0.6F, 120},
    {0.6F, 0.3F, 160},
    {0.9F, 0.5F, 260},
    {0.0F, 0.4F, 30},
    {0.3F, 0.5F, 50},
    {0.8F, 0.8F, 80},
    {0.0F, 0.0F, 0},
}};

Uint16 MotorLevel(float strength) {
    // Scales to 0..65535 and drops the fraction: 0.5 gives 32767.
    return static_cast<Uint16>(strength * UINT16_MAX);
}

float Tilt(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // An axis reaches from -32768 to 32767, so its negative end falls just below -1 and is
    // clamped.
    return Clamp(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
}

}  // namespace

Gamepad::Gamepad() {
    // Should this fail, no pad is ever announced, and the game does without.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<InputEvent> Gamepad::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED && padId == kNoPad) {
        OpenFirstPad();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && event.cdevice.which == padId) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(padId));
        OpenFirstPad();
        // The pad that is gone sends no more motion, so without this its last tilt would stay in
        // force.
        return InputEvent::Stick({0, 0});
    } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.which == padId) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(padId);
        // SDL's vertical axis grows downwards, hence the minus.
        return InputEvent::Stick({Tilt(pad, SDL_CONTROLLER_AXIS_LEFTX), -Tilt(pad, SDL_CONTROLLER_AXIS_LEFTY)});
    }
    return std::nullopt;
}

void Gamepad::OpenFirstPad() {
    padId = kNoPad;
    for (int index = 0; index < SDL_NumJoysticks() && padId == kNoPad; ++index) {
        if (SDL_GameControllerOpen(index) != nullptr) {
            // Pads are opened by index, which shifts as they come and go; events carry the
            // instance id, so that is kept.
            padId = SDL_JoystickGetDeviceInstanceID(index);
        }
    }
}

void Gamepad::Play(HapticPattern pattern) {
    if (padId == kNoPad) {
        return;
    }
    const Rumble& rumble = kRumbles.at(static_cast<std::size_t>(pattern));
    SDL_GameControllerRumble(SDL_GameControllerFromInstanceID(padId), MotorLevel(rumble.lowMotor),
                             MotorLevel(rumble.highMotor), rumble.milliseconds);
}

}  // namespace qh
