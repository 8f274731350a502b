#pragma once

#include "playtest/commands/Options.h"

/// One source file to a command. Each prints its lines, and returns whether all went well.
namespace qh::playtest {

/// Plays each day in a run of its own, so that it goes the same way whichever days are played with it.
bool RunDays(const Options& options, int first, int last);

/// Plays from the first launch on, day after day in one run, and stops at a day that is not won.
bool RunCampaign(const Options& options, int days);
/// Plays at random from a random day, and then shows that she can still walk, look and reach the open house.
bool RunMonkey(const Options& options, double minutes);

/// Measures the busiest day, drawn and undrawn. A brief run only shows that the measuring works.
bool RunBench(const Options& options, bool brief);
/// Counts the allocations of the busiest day's frames and the draw calls and triangles of its worst view, and fails
/// when one of them passes its limit. Unlike the timings, they come out the same on every machine.
bool RunBenchCounts(const Options& options);

/// Loads every file of the content, then plays the tour and the days in every language and reads all that is shown.
bool RunContent(const Options& options);

/// Visits the stops of the tour whose names contain `part`.
bool RunTour(const Options& options, std::string_view part);

}  // namespace qh::playtest
