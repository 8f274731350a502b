#pragma once

#include <cstdint>

namespace qh {

/// A small generator whose sequence is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Next() {
        state += 0x9E3779B97F4A7C15ULL;
        uint64_t mixed = state;
        mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
        return mixed ^ (mixed >> 31U);
    }

    /// From 0 up to, but never, 1.
    float Value() { return static_cast<float>(Next() >> 40U) * 0x1p-24F; }

    float Range(float low, float high) { return low + (high - low) * Value(); }

    /// Leaves out `high`; an empty range gives `low`.
    int Range(int low, int high) {
        return high > low ? low + static_cast<int>(Next() % static_cast<uint64_t>(high - low)) : low;
    }

private:
    uint64_t state;
};

}  // namespace qh
