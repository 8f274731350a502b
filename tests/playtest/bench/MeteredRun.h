#pragma once

#include <cstdint>
#include <vector>

#include "desktop/simulation/Simulation.h"

namespace qh::playtest {

/// What some frames have cost the game. What the test player did between them is not in it.
struct Cost {
    int frames = 0;
    double seconds = 0;
    std::int64_t allocations = 0;
    std::vector<double> drawnSeconds;  ///< Of each frame that was drawn, up to its last pixel.
};

/// A simulation that times its frames and counts their allocations.
class MeteredRun : public Simulation {
public:
    using Simulation::Simulation;

    /// The cost since the last call.
    Cost TakeCost();

    int framesPerPicture = 0;  ///< 0 draws none.

private:
    void RunFrame(float seconds) override;

    Cost cost;
};

/// The middle one of `values`, which must not be empty.
double Median(std::vector<double> values);

}  // namespace qh::playtest
