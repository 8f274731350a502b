#pragma once

#include <string>
#include <vector>

/// The limits that the counts of the busiest day are held to. Unlike timings they come out the same on every machine,
/// so a test may judge them.
namespace qh::playtest {

struct Counts {
    double allocationsPerFrame = 0;
    int drawCalls = 0;  ///< Of the worst view.
    int triangles = 0;  ///< Of the worst view.
};

/// Says in words each limit that the counts pass; empty when they keep them all.
std::vector<std::string> PassedLimits(const Counts& counts);

}  // namespace qh::playtest
