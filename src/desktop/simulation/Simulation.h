#pragma once

#include <memory>
#include <optional>

#include "desktop/simulation/SimulationSettings.h"
#include "desktop/simulation/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/math/Math.h"

namespace qh {

class SimulatedPlatform;

/// The engine on a simulated platform, stepped frame by frame and touched by scripted fingers. No scene is loaded.
class Simulation {
public:
    explicit Simulation(SimulationSettings wanted);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    virtual ~Simulation();

    Engine& GetEngine() { return *engine; }
    SimulatedPlatform& GetPlatform() const { return *platform; }
    const SimulationSettings& GetSettings() const { return settings; }

    /// Quits and launches again on the same data folder. The wall clock goes on; all else on the platform is new.
    void Restart();

    void Step(int frames = 1) { Step(frames, settings.frameSeconds); }
    void Step(int frames, float frameSeconds);
    void StepSeconds(float seconds);

    /// Steps until `condition` holds; false when it still does not after `seconds`.
    template <class Condition>
    bool StepUntil(const Condition& condition, float seconds = 10) {
        for (int frame = FramesIn(seconds); frame > 0 && !condition(); --frame) {
            Step();
        }
        return condition();
    }

    /// Positions are pixels from the screen's lower left. These three take effect in the next step.
    static void Press(Vec2 at, int finger = 0);
    static void Move(Vec2 to, int finger = 0);
    static void Release(Vec2 at, int finger = 0);
    /// Presses and releases, with a frame after each.
    void Tap(Vec2 at, int finger = 0);
    /// Presses, moves evenly for `seconds` and releases.
    void Drag(Vec2 from, Vec2 to, float seconds, int finger = 0);

    /// Runs one more frame, draws it and writes it as a PNG. Needs `graphics`.
    void Screenshot(const std::string& path);

protected:
    /// Every frame goes through here.
    virtual void RunFrame(float seconds) { engine->Tick(seconds); }
    /// Runs in `Restart`, between the quit and the end of the old engine.
    virtual void RunEnding() {}
    /// Runs after every frame, when all that it wrote has been saved.
    virtual void FrameEnded() {}

private:
    void Launch();
    int FramesIn(float seconds) const;

    SimulationSettings settings;
    std::optional<TemporaryFolder> temporaryFolder;
    std::unique_ptr<SimulatedPlatform> platform;
    std::optional<Engine> engine;
};

}  // namespace qh
