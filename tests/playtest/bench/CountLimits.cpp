/*
 * Compares the counts of a bench run with fixed limits and returns one message for each limit
 * passed, so an empty list means that all were kept.
 */
#include "playtest/bench/CountLimits.h"

#include <fmt/format.h>

namespace qh::playtest {
namespace {

/// Kept below: steady play allocates nothing, and only what happens now and then may.
constexpr double kAllocationsPerFrame = 0.5;
// Unlike the allocations, these two may be reached: 120 draw calls pass and 121 do not.
constexpr int kDrawCalls = 120;
constexpr int kTriangles = 100'000;

}  // namespace

std::vector<std::string> PassedLimits(const Counts& counts) {
    std::vector<std::string> passed;
    // Exactly 0.5 already fails here.
    if (counts.allocationsPerFrame >= kAllocationsPerFrame) {
        passed.push_back(fmt::format("{:.3f} allocations a frame, where fewer than {} are allowed",
                                     counts.allocationsPerFrame, kAllocationsPerFrame));
    }
    if (counts.drawCalls > kDrawCalls) {
        passed.push_back(
            fmt::format("{} draw calls in the worst view, where {} are allowed", counts.drawCalls, kDrawCalls));
    }
    // Checked whatever the others gave, so one run can report all three.
    if (counts.triangles > kTriangles) {
        passed.push_back(
            fmt::format("{} triangles in the worst view, where {} are allowed", counts.triangles, kTriangles));
    }
    return passed;
}

}  // namespace qh::playtest
