#pragma once

#include <optional>

namespace qh {

/// The time a stand-in takes to answer, as a real service would.
class Countdown {
public:
    void Start(float seconds) { left = seconds; }
    bool IsRunning() const { return left.has_value(); }

    /// True on the one call in which the time runs out.
    bool Advance(float seconds) {
        if (!left) {
            return false;
        }
        *left -= seconds;
        if (*left > 0) {
            return false;
        }
        left.reset();
        return true;
    }

private:
    std::optional<float> left;
};

}  // namespace qh
