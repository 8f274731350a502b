/*
 * Drives an engine through frames whose length the caller chooses, so nothing waits for real time.
 * Touches are fed to `Input` as events, and `Step` then runs a frame, shows the notices that are
 * pending and calls the `FrameEnded` hook. Taps, drags and screenshots are built from `Step` and
 * so pass through the same hooks.
 */
#include "desktop/simulation/Simulation.h"

#include <algorithm>
#include <cmath>

#include "desktop/services/Notice.h"
#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/input/Input.h"

namespace qh {

Simulation::Simulation(SimulationSettings wanted) : settings(std::move(wanted)) {
    if (settings.dataFolder.empty()) {
        // The folder belongs to this object and its path is kept in the settings, so each `Launch`
        // finds the same data.
        settings.dataFolder = temporaryFolder.emplace().Path();
    }
    Launch();
}

Simulation::~Simulation() = default;

void Simulation::Launch() {
    platform = std::make_unique<SimulatedPlatform>(settings);
    engine.emplace(*platform, settings.contentDir);
}

void Simulation::Restart() {
    engine->Quit();
    RunEnding();
    // Read before the platform goes, because the clock is part of its device.
    const DateTime now = platform->GetDevice().UtcNow();
    engine.reset();
    platform.reset();
    Launch();
    platform->GetDevice().SetClock(now);
}

void Simulation::Step(int frames, float frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame(frameSeconds);
        // As the window does, so that the player has to see to them and pictures show them.
        for (const PlayerNotice& notice : platform->GetDevice().TakeNotices()) {
            ShowNotice(notice);
        }
        FrameEnded();
    }
}

void Simulation::StepSeconds(float seconds) {
    Step(FramesIn(seconds));
}

int Simulation::FramesIn(float seconds) const {
    // Rounds to the nearest frame: at 1/60 second a frame, 0.5 seconds are 30 frames and 0.005 are
    // none.
    return static_cast<int>(std::lround(seconds / settings.frameSeconds));
}

void Simulation::Press(Vec2 at, int finger) {
    Input::Feed(InputEvent::FingerDown(finger, at));
}

void Simulation::Move(Vec2 to, int finger) {
    Input::Feed(InputEvent::FingerMove(finger, to));
}

void Simulation::Release(Vec2 at, int finger) {
    Input::Feed(InputEvent::FingerUp(finger, at));
}

void Simulation::Tap(Vec2 at, int finger) {
    Press(at, finger);
    Step();
    Release(at, finger);
    Step();
}

void Simulation::Drag(Vec2 from, Vec2 to, float seconds, int finger) {
    Press(from, finger);
    Step();
    // At least one move, so that a drag of zero seconds still gets to `to`.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
        Step();
    }
    Release(to, finger);
    Step();
}

void Simulation::Screenshot(const std::string& path) {
    const bool wasDrawing = platform->GetScreen().drawsThisFrame;
    platform->SetDrawing(true);
    Step();
    platform->SaveScreenshot(path);
    platform->SetDrawing(wasDrawing);
}

}  // namespace qh
