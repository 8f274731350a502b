#pragma once

#include <string>

namespace qh {

class Platform;

/// One run of the game, from launch to quit. Only one exists at a time.
class Engine {
public:
    /// Throws when the platform has a save that cannot be read.
    Engine(Platform& host, const std::string& contentDir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that lasts `seconds`. Throws `LoadError` when a scene is broken.
    void Tick(float seconds);
    /// The application went to the background, or came back.
    void SetPaused(bool value);
    /// Tells the components that the application ends, and saves. A run that is destroyed without it was killed.
    void Quit();

private:
    Platform& platform;
    bool paused = false;
};

}  // namespace qh
