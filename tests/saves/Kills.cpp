// A visit is played once to its end, and then again and again in a child process that dies on the way. The game is
// deterministic, so the first one tells what each save and each log must hold.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <memory>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/math/RandomStream.h"
#include "engine/scene/Log.h"
#include "engine/scene/RunLocal.h"
#include "engine/scene/Time.h"
#include "engine/store/Files.h"
#include "engine/store/LogFile.h"
#include "engine/store/SavedValues.h"
#include "playtest/play/OpenHouse.h"
#include "saves/Checks.h"
#include "saves/KilledLog.h"
#include "saves/Visit.h"

namespace qh::savecheck {
namespace {

// Nanoseconds from the start of a frame to the kill. Most fall within that frame.
constexpr float kShortestFuse = 2e4F;
constexpr float kLongestFuse = 3e6F;

constexpr float kAimsAtWritingFrame = 0.75F;  ///< A probability; by chance alone, few kills would meet a write.

constexpr double kLogDelay = 1;  ///< Seconds within which a line written must be in the file.

struct FrameRecord {
    std::shared_ptr<const StoredEntries> store;
    Holdings due;
    double seconds = 0;   ///< Of the game's clock, at the end of the frame.
    size_t logBytes = 0;  ///< Of what was written to the log up to the end of the frame.
};

/// How a visit goes when nothing disturbs it.
struct History {
    std::vector<FrameRecord> frames;
    std::vector<size_t> writingFrames;
    std::string log;
};

History Record(std::uint64_t seed) {
    History history;
    std::shared_ptr<const StoredEntries> store;
    const TemporaryFolder folder;
    const std::string logPath = folder.Path() + "/log.txt";
    Visit(SettingsFor(folder.Path(), seed), [&](const Holdings& due) {
        if (const StoredEntries& now = RunLocal<SavedValues>().Entries(); !store || now != *store) {
            store = std::make_shared<StoredEntries>(now);
            history.writingFrames.push_back(history.frames.size());
        }
        LogFile::Flush();
        history.frames.push_back({store, due, Time::RealNow(), std::filesystem::file_size(logPath)});
    }).Play();
    history.log = ReadFile(logPath).value_or("");
    return history;
}

/// The kernel's timer, unlike another process, hits within microseconds on a busy machine too.
void LightFuse(long nanoseconds) {
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    const itimerspec delay{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_nsec = nanoseconds}};
    timer_t timer = nullptr;
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
        throw std::runtime_error("cannot set a timer");
    }
}

/// Returns how many frames the game had finished when it died.
size_t PlayUntilKilled(const SimulationSettings& settings, size_t fatalFrame, long fuse) {
    void* shared = mmap(nullptr, sizeof(size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& finished = *static_cast<volatile size_t*>(shared);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        Visit visit(settings, [&](const Holdings& /*due*/) {
            finished = finished + 1;
            if (finished == fatalFrame) {
                LightFuse(fuse);
            }
        });
        visit.Play();
        std::raise(SIGKILL);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw std::runtime_error("the game ended in another way than by the kill");
    }
    const size_t count = finished;
    munmap(shared, sizeof(size_t));
    return count;
}

/// Empty when the log of a game killed after `finished` frames holds what it wrote more than a second before.
std::string LogComplaintAfter(const History& history, const std::string& dataFolder, size_t finished) {
    const double killedAt = history.frames.at(finished - 1).seconds;
    const auto late = std::ranges::partition_point(
        history.frames, [killedAt](const FrameRecord& frame) { return frame.seconds <= killedAt - kLogDelay; });
    const size_t dueBytes = late == history.frames.begin() ? 0 : std::prev(late)->logBytes;
    const std::string_view written(history.log);
    return LogComplaint(LogLines(written), LogLines(written.substr(0, dueBytes)).size(),
                        LogLines(ReadFile(dataFolder + "/log.txt").value_or("")));
}

/// Empty when the save is sound and the next launch gives the player all that is due.
std::string Complaint(const History& history, const SimulationSettings& settings, size_t finished) {
    Simulation run(settings);
    // The frame that was under way may have been saved just before the kill.
    const StoredEntries& saved = RunLocal<SavedValues>().Entries();
    const FrameRecord& last = history.frames.at(finished - 1);
    const FrameRecord& next = history.frames.at(std::min(finished, history.frames.size() - 1));
    if (saved != *last.store && saved != *next.store) {
        return "the save holds neither that frame's state nor the one before";
    }
    const Holdings due = saved == *last.store ? last.due : next.due;

    playtest::Pilot pilot(run);
    playtest::Launch(pilot);
    if (Holdings::Stored() != due) {
        return fmt::format("she has {} rather than {}", Holdings::Stored().Text(), due.Text());
    }
    return Log::FaultCount() == 0 ? "" : "the next launch has engine errors";
}

}  // namespace

bool CheckKills(int rounds, std::uint64_t seed) {
    const History history = Record(seed);
    RandomStream random(seed);
    const auto below = [&random](size_t count) {
        return static_cast<size_t>(random.Range(1, static_cast<int>(count)));
    };
    int failures = 0;
    int killsInWritingFrames = 0;
    for (int round = 0; round < rounds; ++round) {
        const size_t frame = random.Value() < kAimsAtWritingFrame
                                 ? history.writingFrames[below(history.writingFrames.size())]
                                 : below(history.frames.size());
        const float fuse = kShortestFuse * std::pow(kLongestFuse / kShortestFuse, random.Value());

        const TemporaryFolder folder;
        const SimulationSettings settings = SettingsFor(folder.Path(), seed);
        const size_t finished = PlayUntilKilled(settings, frame, std::lround(fuse));
        killsInWritingFrames += std::ranges::binary_search(history.writingFrames, finished) ? 1 : 0;
        // The log is read before the next launch, which writes to it too.
        const std::string logComplaint = LogComplaintAfter(history, folder.Path(), finished);
        const std::string saveComplaint = Complaint(history, settings, finished);
        for (const std::string& complaint : {logComplaint, saveComplaint}) {
            if (!complaint.empty()) {
                fmt::print("killed in frame {}: {}\n", finished, complaint);
            }
        }
        failures += logComplaint.empty() && saveComplaint.empty() ? 0 : 1;
    }
    fmt::print("{} kills in {} frames, {} of them in one of the {} frames that write: {} failures\n", rounds,
               history.frames.size(), killsInWritingFrames, history.writingFrames.size(), failures);
    return failures == 0;
}

}  // namespace qh::savecheck
