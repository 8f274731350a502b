#pragma once

#include "desktop/LocalPlatform.h"
#include "desktop/window/DesktopDevice.h"
#include "desktop/window/Gamepad.h"
#include "desktop/window/Window.h"

namespace qh {

class Engine;

/// The platform that people play on: a window, real devices and the real clock.
class WindowPlatform : public LocalPlatform {
public:
    /// Throws when there can be no window, or another copy of the game has the folder.
    WindowPlatform(std::string folder, const WindowSettings& settings);

    DesktopDevice& GetDevice() override { return device; }
    Haptics& GetHaptics() override { return gamepad; }

    /// Runs frames until the window is closed. The game stands still while the window is in the background.
    void Run(Engine& engine);

private:
    void Handle(const SDL_Event& event);
    void RunFrame(Engine& engine, float seconds);

    Window window;
    Gamepad gamepad;
    DesktopDevice device;
    bool closeRequested = false;
    bool inBackground = false;
    bool needsRedraw = false;
};

}  // namespace qh
