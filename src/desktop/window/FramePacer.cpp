#include "desktop/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace qh {

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

}  // namespace qh
