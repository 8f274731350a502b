#pragma once

#include <chrono>

namespace qh {

/// Holds the frame rate down, also where the display does not.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

}  // namespace qh
