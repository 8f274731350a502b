/*
 * Measures the busiest day: its speed and allocations in plain plays, and in a run with graphics
 * its frames, reloads and heaviest views. The steps fill one Figures, which the two commands at
 * the end print as a single line. Costs come from a meter that TakeCost reads and empties, so a
 * step takes the cost once beforehand to keep earlier work out of its own figure. The drawn run
 * goes through launch, play, reloads and views in that order, because each stage starts from the
 * state that the last one left.
 */
#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/data/Scenes.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/ui/paint/CanvasPainter.h"
#include "game/days/GameController.h"
#include "playtest/bench/CountLimits.h"
#include "playtest/bench/MeteredRun.h"
#include "playtest/bench/Process.h"
#include "playtest/bench/WorstView.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/Report.h"
#include "playtest/play/DayPlay.h"
#include "playtest/play/OpenHouse.h"

namespace qh::playtest {
namespace {

constexpr int kBusiestDay = 49;  ///< Five needs, the husband, the dog and a muddy floor, with every room unlocked.
constexpr double kMilliseconds = 1000;
constexpr float kLongestReload = 5;   ///< Seconds.
constexpr float kSettling = 1;        ///< Seconds after a reload in which things are still falling into place.
constexpr int kReloadsCompared = 20;  ///< The first so many against the last.

/// How much is measured.
struct Extent {
    int plays = 5;
    int framesPerPicture = 15;
    float viewSpacing = 0.6F;  ///< Metres.
    int reloads = 200;
};

// Two reloads are the fewest that MeasureReloads can compare: 2 / 2 leaves one for each end.
constexpr Extent kBrief{.plays = 1, .framesPerPicture = 2000, .viewSpacing = 4, .reloads = 2};
/// One play and the whole floor: nothing else is counted.
constexpr Extent kCounted{.plays = 1, .framesPerPicture = 0, .viewSpacing = 0.6F, .reloads = 0};

// Errors add up over the runs, and the worst view keeps its maxima. The other figures are simply
// set by the step that measures them.
struct Figures {
    double simulatedPerReal = 0;
    double allocationsPerFrame = 0;
    double reloadMs = 0;
    gl::DrawCount worstView;
    double frameMs = 0;
    double worstViewMs = 0;
    double longestFrameMs = 0;
    double firstFrameMs = 0;
    double growthMiB = 0;
    double ageing = 0;
    int errors = 0;
};

void BeginBusiestDay(Pilot& pilot) {
    // Written before the launch, so that the game starts on this day and not on the one saved
    // before.
    WriteProgress(kBusiestDay);
    Launch(pilot);
    StartDay(pilot);
}

Cost CostOfPlay(MeteredRun& run, Pilot& pilot) {
    // Empties the meter, so that launching and starting the day are not charged to the play.
    run.TakeCost();
    if (const DayOutcome outcome = PlayDay(pilot); outcome.result != DayOutcome::Result::Won) {
        throw Setback("the day was not won: " + outcome.trouble);
    }
    return run.TakeCost();
}

void MeasureSimulation(const Options& options, const Extent& extent, Figures& figures) {
    std::vector<double> speeds;
    for (int play = 0; play < extent.plays; ++play) {
        MeteredRun run(options.Settings());
        Pilot pilot(run);
        BeginBusiestDay(pilot);
        const Cost cost = CostOfPlay(run, pilot);
        // Game seconds over real seconds: 3600 frames at 60 fps are 60 seconds of the game, and if
        // they cost 2 seconds the speed is 30.
        speeds.push_back(cost.frames / static_cast<double>(options.fps) / cost.seconds);
        // Each play overwrites this, so the last one is reported, while the speeds are kept for a
        // median.
        figures.allocationsPerFrame = static_cast<double>(cost.allocations) / cost.frames;
        figures.errors += CountErrors(run);
    }
    figures.simulatedPerReal = Median(speeds);
}

/// Runs one frame that is drawn, and gives the cost of all frames since the last look at it.
double SecondsUpToAPicture(MeteredRun& run) {
    run.framesPerPicture = 1;
    run.Step();
    // Drawing is left off afterwards. A caller that wants pictures from the play that follows has
    // to set the number again.
    run.framesPerPicture = 0;
    return run.TakeCost().seconds;
}

/// From the loading screen's first frame to the new day's first picture, without the waiting between frames.
double Reload(MeteredRun& run) {
    run.TakeCost();
    const Ref<GameController> old = GameController::Existing();
    old->Restart();
    // The Ref turns null once the old controller is gone with its scene, and that marks the end of
    // the old day.
    if (!run.StepUntil([&old] { return !old; }, kLongestReload)) {
        throw Setback("the scene does not reload");
    }
    return SecondsUpToAPicture(run);
}

void MeasureReloads(MeteredRun& run, const Extent& extent, Figures& figures) {
    std::vector<double> reloads;
    std::vector<double> calmSeconds;
    std::vector<double> resident;
    for (int reload = 0; reload < extent.reloads; ++reload) {
        reloads.push_back(Reload(run));
        // Reload has just emptied the meter, so the cost taken next is that of the settling second
        // alone.
        run.StepSeconds(kSettling);
        calmSeconds.push_back(run.TakeCost().seconds);
        resident.push_back(process::ResidentMiB());
    }
    // Other work on the machine only ever adds time, so the quickest seconds are compared.
    const auto compared = static_cast<size_t>(std::min(kReloadsCompared, extent.reloads / 2));
    const std::span calm(calmSeconds);
    // With 200 reloads the first 20 are set against the last 20. A quickest second of 11 ms at the
    // end against 10 ms at the start gives 1.1, so a figure above 1 means that the game has slowed
    // down. Both spans need at least one entry, as min has no answer for an empty range.
    figures.ageing = std::ranges::min(calm.last(compared)) / std::ranges::min(calm.first(compared));
    // Counted from the first reload, so memory that is taken once at the launch is no growth.
    figures.growthMiB = resident.back() - resident.front();
    figures.reloadMs = Median(reloads) * kMilliseconds;
}

/// The world stands still meanwhile, with the day's interface on the screen.
void MeasureWorstView(const Options& options, MeteredRun& run, const Extent& extent, Figures& figures) {
    // Opened before the search, so that the views are found and drawn in the same state of the
    // house.
    OpenAllDoors(run);
    std::vector<double> seconds;
    for (const Viewpoint& viewpoint : FindHeaviestViews(extent.viewSpacing)) {
        LookFrom(viewpoint);
        const Stopwatch stopwatch;
        Renderer::Current().Draw(options.size.width, options.size.height, &RunLocal<CanvasPainter>());
        // The graphics driver may return before the picture is done, so the stopwatch is read only
        // after this.
        SimulatedPlatform::FinishDrawing();
        seconds.push_back(stopwatch.Seconds());

        const gl::DrawCount& drawn = gl::Drawn();
        // The two maxima are taken apart. Views of 300 calls with 50,000 triangles and 200 calls
        // with 80,000 give 300 and 80,000, a pair that no single view has.
        figures.worstView = {std::max(figures.worstView.drawCalls, drawn.drawCalls),
                             std::max(figures.worstView.triangles, drawn.triangles)};
        if (options.manner.verbose) {
            fmt::print(stderr, "at x {:.1f}, z {:.1f}, pitch {}, yaw {}: {} draw calls, {} triangles\n",
                       viewpoint.eye.x, viewpoint.eye.z, viewpoint.degrees.x, viewpoint.degrees.y, drawn.drawCalls,
                       drawn.triangles);
        }
    }
    figures.worstViewMs = Median(seconds) * kMilliseconds;
}

void MeasureDrawing(const Options& options, const Extent& extent, Figures& figures) {
    SimulationSettings settings = options.Settings();
    settings.graphics = true;
    settings.sound = SoundOutput::Recording;

    // Started before the run is built, so the first frame's time includes starting the engine and
    // loading the scene.
    const Stopwatch sinceLaunch;
    MeteredRun run(settings);
    Scenes::Current().Load(0);
    SecondsUpToAPicture(run);
    figures.firstFrameMs = sinceLaunch.Seconds() * kMilliseconds;

    Pilot pilot(run);
    // Set again because the picture above has switched drawing off; the same happens once more
    // after the day has begun.
    run.framesPerPicture = extent.framesPerPicture;
    BeginBusiestDay(pilot);
    // The day's first picture belongs to its load.
    SecondsUpToAPicture(run);
    run.framesPerPicture = extent.framesPerPicture;
    const Cost play = CostOfPlay(run, pilot);
    figures.frameMs = Median(play.drawnSeconds) * kMilliseconds;
    // At least one frame of the play must have been drawn, since max needs a value to return.
    figures.longestFrameMs = std::ranges::max(play.drawnSeconds) * kMilliseconds;

    // Winning has counted the day.
    run.framesPerPicture = 0;
    CollectReward(pilot);
    WriteProgress(kBusiestDay);
    // The reloads come first, so the views are drawn in the freshly loaded day that the last of
    // them leaves.
    MeasureReloads(run, extent, figures);
    MeasureWorstView(options, run, extent, figures);
    figures.errors += CountErrors(run);
}

/// The day as it begins, drawn only from the heaviest views.
void CountWorstView(const Options& options, const Extent& extent, Figures& figures) {
    SimulationSettings settings = options.Settings();
    settings.graphics = true;
    MeteredRun run(settings);
    Pilot pilot(run);
    BeginBusiestDay(pilot);
    MeasureWorstView(options, run, extent, figures);
    figures.errors += CountErrors(run);
}

}  // namespace

bool RunBenchCounts(const Options& options) {
    Figures figures;
    // An extent without reloads is fit for the two steps used here, but not for MeasureReloads,
    // which needs some to compare.
    CountWorstView(options, kCounted, figures);
    MeasureSimulation(options, kCounted, figures);
    const Counts counts{.allocationsPerFrame = figures.allocationsPerFrame,
                        .drawCalls = figures.worstView.drawCalls,
                        .triangles = figures.worstView.triangles};
    PrintLine({
        {"allocationsPerFrame", counts.allocationsPerFrame},
        {"drawCalls", counts.drawCalls},
        {"triangles", counts.triangles},
        {"errors", figures.errors},
    });
    const std::vector<std::string> passed = PassedLimits(counts);
    for (const std::string& limit : passed) {
        fmt::print(stderr, "playtest: {}\n", limit);
    }
    // A limit that is passed fails the command, and so does any error in either run.
    return passed.empty() && figures.errors == 0;
}

bool RunBench(const Options& options, bool brief) {
    const Extent extent = brief ? kBrief : Extent();
    Figures figures;
    // First, so that the launch also pays for loading the graphics driver.
    MeasureDrawing(options, extent, figures);
    MeasureSimulation(options, extent, figures);
    PrintLine({
        {"simulatedPerReal", figures.simulatedPerReal},
        {"allocationsPerFrame", figures.allocationsPerFrame},
        {"reloadMs", figures.reloadMs},
        {"drawCalls", figures.worstView.drawCalls},
        {"triangles", figures.worstView.triangles},
        {"frameMs", figures.frameMs},
        {"peakMiB", process::PeakMiB()},
        {"worstViewMs", figures.worstViewMs},
        {"longestFrameMs", figures.longestFrameMs},
        {"firstFrameMs", figures.firstFrameMs},
        {"growthMiB", figures.growthMiB},
        {"ageing", figures.ageing},
        {"errors", figures.errors},
    });
    // The timings are only reported. However slow they are, errors alone decide the result.
    return figures.errors == 0;
}

}  // namespace qh::playtest
