#pragma once

#include "engine/math/RandomStream.h"
#include "engine/scene/RunLocal.h"

/// The game's seeded randomness. What only changes the picture keeps a `RandomStream` of its own, so that a run is the
/// same with and without a screen.
namespace qh::Random {

inline float Value() {
    return RunLocal<RandomStream>().Value();
}

inline float Range(float low, float high) {
    return RunLocal<RandomStream>().Range(low, high);
}

/// Leaves out `high`.
inline int Range(int low, int high) {
    return RunLocal<RandomStream>().Range(low, high);
}

}  // namespace qh::Random
