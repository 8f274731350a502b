/*
 * Stands in for a real desktop. The device's time is moved on by the seconds of each frame, and
 * the screen is plain numbers unless graphics are asked for. With graphics, an offscreen `Window`
 * supplies the context and the size, which is then fixed; without it, turning drawing on or saving
 * a screenshot throws.
 */
#include "desktop/simulation/SimulatedPlatform.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "desktop/window/Window.h"
#include "engine/render/gl/Target.h"

namespace qh {

SimulatedPlatform::SimulatedPlatform(const SimulationSettings& settings)
    : LocalPlatform(settings.dataFolder, settings.seed, settings.sound) {
    device.language = settings.language;
    // Has to come before the surface is made, because `Resize` throws once there is one.
    Resize(settings.width, settings.height);
    if (settings.graphics) {
        surface = std::make_unique<Window>(
            WindowSettings{.width = settings.width, .height = settings.height, .offscreen = true});
        // Replaces the whole screen, including the size just set, by what the surface really
        // measures.
        screen = surface->Measure();
        // Or the quality level would depend on the machine.
        screen.graphicsMegabytes = 0;
    }
}

SimulatedPlatform::~SimulatedPlatform() = default;

void SimulatedPlatform::BeginFrame(float seconds) {
    device.Advance(seconds);
    LocalPlatform::BeginFrame(seconds);
}

void SimulatedPlatform::Resize(int width, int height) {
    if (surface) {
        throw std::logic_error("An offscreen surface cannot be resized");
    }
    screen.width = width;
    screen.height = height;
}

void SimulatedPlatform::SetDrawing(bool drawing) {
    if (drawing && !surface) {
        throw std::logic_error("This simulation was started without graphics");
    }
    screen.drawsThisFrame = drawing;
}

void SimulatedPlatform::FinishDrawing() {
    glFinish();
}

void SimulatedPlatform::SaveScreenshot(const std::string& path) const {
    if (!surface) {
        throw std::logic_error("This simulation was started without graphics");
    }
    gl::ReadScreen(screen.width, screen.height).SavePng(path);
}

}  // namespace qh
