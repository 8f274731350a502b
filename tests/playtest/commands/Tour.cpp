/*
 * Runs the stops whose names contain a given text, each in a simulation of its own, and succeeds
 * only if at least one stop ran and none failed or logged a fault.
 */
#include "playtest/tour/Tour.h"

#include <cstdio>

#include "desktop/simulation/Simulation.h"
#include "engine/scene/Log.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Report.h"

namespace qh::playtest {

bool RunTour(const Options& options, std::string_view part) {
    int stops = 0;
    int shots = 0;
    bool wentWell = true;
    for (const Stop& stop : TourStops()) {
        if (stop.name.find(part) == std::string_view::npos) {
            continue;
        }
        Simulation run(options.Settings());
        Pilot pilot(run, options.manner);
        wentWell &= Visit(pilot, stop.name, stop.visit);
        // Quitting comes before the count, so that faults logged during the shutdown fail the tour
        // too.
        run.GetEngine().Quit();
        wentWell &= Log::FaultCount() == 0;
        shots += pilot.ShotCount();
        ++stops;
    }
    if (stops == 0) {
        fmt::print(stderr, "playtest: the tour has no stop called {}\n", part);
    }
    PrintLine({{"shots", shots}});
    return wentWell && stops > 0;
}

}  // namespace qh::playtest
