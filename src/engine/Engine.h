#pragma once

#include <cstdint>
#include <string>

namespace qh {

struct EngineSettings {
    std::string contentDir;
    uint64_t seed = 0;
};

/// One run of the game, from launch to quit. Only one exists at a time.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that lasts `seconds`. Throws `LoadError` when a scene is broken.
    void Tick(float seconds);
    /// The application went to the background, or came back.
    void SetPaused(bool value);
    /// Tells the components that the application ends. A run that is destroyed without it was killed.
    void Quit();

private:
    bool paused = false;
};

}  // namespace qh
