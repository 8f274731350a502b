/*
 * Times a simulation's frames and counts the heap allocations made during them, adding both to one
 * running cost that a reader takes and thereby resets.
 */
#include "playtest/bench/MeteredRun.h"

#include <algorithm>
#include <utility>

#include "desktop/simulation/SimulatedPlatform.h"
#include "playtest/bench/Process.h"
#include "playtest/commands/Report.h"

namespace qh::playtest {

Cost MeteredRun::TakeCost() {
    return std::exchange(cost, {});
}

void MeteredRun::RunFrame(float seconds) {
    // The count starts again with each TakeCost, so the first frame after it is drawn; at 3 frames
    // per picture, frames 0, 3 and 6 are.
    const bool drawn = framesPerPicture > 0 && cost.frames % framesPerPicture == 0;
    GetPlatform().SetDrawing(drawn);

    const std::int64_t allocationsBefore = process::Allocations();
    const Stopwatch stopwatch;
    Simulation::RunFrame(seconds);
    if (drawn) {
        SimulatedPlatform::FinishDrawing();
    }
    const double took = stopwatch.Seconds();

    cost.allocations += process::Allocations() - allocationsBefore;
    cost.seconds += took;
    ++cost.frames;
    if (drawn) {
        cost.drawnSeconds.push_back(took);
    }
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

}  // namespace qh::playtest
