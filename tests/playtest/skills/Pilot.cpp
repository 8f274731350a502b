/*
 * Steps the simulation frame by frame for the skills, whose waits run frames until a condition
 * holds or the time is up. Every step passes through `Run`, which turns content that does not load
 * into a `Setback`. Interruptions are thrown only after a completed step, by `Frame` and `Shot`,
 * so a skill can be left at any wait. The current action and chapter label the messages and
 * pictures.
 */
#include "playtest/skills/Pilot.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <fmt/format.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "desktop/simulation/Simulation.h"
#include "engine/data/LoadError.h"
#include "engine/scene/Time.h"
#include "playtest/skills/Eyes.h"
#include "playtest/skills/Mother.h"

namespace qh::playtest {
namespace {

constexpr float kTapSeconds = 0.05F;
constexpr int kAmpleGraphicsMemory = 2048;  ///< Megabytes.

/// "take BottleTeat" gives "take-bottle-teat".
std::string FileNameOf(std::string_view caption) {
    std::string name;
    unsigned char previous = ' ';
    // Unsigned, because the character tests are undefined for negative values.
    for (const unsigned char letter : caption) {
        // A capital begins a word only after a small letter or a separator, so a run of capitals
        // stays together: "TV" gives "tv".
        const bool beginsWord =
            std::isalnum(previous) == 0 || (std::islower(previous) != 0 && std::isupper(letter) != 0);
        if (std::isalnum(letter) != 0) {
            name += beginsWord && !name.empty() ? "-" : "";
            name += static_cast<char>(std::tolower(letter));
        }
        previous = letter;
    }
    return name;
}

std::string Whereabouts() {
    // Has to come first, since the calls below dereference the instance.
    if (!PlayerController::instance) {
        return "";
    }
    const Vec3 feet = mother::Feet();
    return fmt::format(" (at x {:.1f}, z {:.1f}, holding {})", feet.x, feet.z, NameOf(mother::Held()));
}

}  // namespace

Pilot::Pilot(Simulation& run, Manner wanted) : simulation(run), manner(std::move(wanted)) {
    eyes::Open();
    if (manner.quality > 0) {
        run.GetPlatform().SetGraphicsMegabytes(kAmpleGraphicsMemory);
    }
}

float Pilot::FrameSeconds() const {
    return simulation.GetSettings().frameSeconds;
}

double Pilot::Now() {
    return Time::RealNow();
}

void Pilot::Frame() {
    thumbs.Touch();
    Run([this] { simulation.Step(); });
    CheckInterruption();
}

void Pilot::Run(const std::function<void()>& steps) {
    // Once a load has failed, the steps are skipped and the same reason is reported again.
    if (brokenContent.empty()) {
        try {
            steps();
            return;
        } catch (const LoadError& error) {
            brokenContent = error.what();
        }
    }
    Fail(fmt::format("the content does not load: {}", brokenContent), "content");
}

void Pilot::CheckInterruption() const {
    if (interruptedWhen && interruptedWhen()) {
        throw Interruption();
    }
}

void Pilot::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Pilot::WaitUntil(const std::function<bool()>& condition, float seconds) {
    const double deadline = Now() + seconds;
    // The condition is tested before the deadline, so it gets one test even with 0 seconds, and
    // one that comes true in the last frame still counts.
    while (!condition()) {
        if (Now() >= deadline) {
            return false;
        }
        Frame();
    }
    return true;
}

void Pilot::Expect(const std::function<bool()>& condition, float seconds, std::string_view expected) {
    if (!WaitUntil(condition, seconds)) {
        Fail(fmt::format("waited {:.1f} s in vain for {}", seconds, expected));
    }
}

void Pilot::Tap(Vec2 pixel) {
    if (!thumbs.AreLifted()) {
        Frame();
    }
    // Past `Frame`, so that no interruption leaves the finger on the glass.
    Simulation::Press(pixel);
    try {
        // Uses `Run` and not `Frame`, which could throw an `Interruption` while the finger is
        // down.
        Run([this] {
            simulation.Step();
            // The first step counts towards the hold: at 0.02 s a frame, 0.03 s remain. The lower
            // bound of 0 covers frames longer than the whole tap.
            simulation.StepSeconds(std::max(kTapSeconds - FrameSeconds(), 0.0F));
        });
    } catch (const Setback&) {
        Simulation::Release(pixel);
        throw;
    }
    Simulation::Release(pixel);
    // Gives the game a frame in which the finger is up before the skill goes on.
    Frame();
}

void Pilot::BeginStep(std::string description) {
    action = std::move(description);
    Tell(action + Whereabouts());
}

void Pilot::BeginAction(std::string description) {
    BeginStep(std::move(description));
    Wait(manner.dawdle);
}

std::string Pilot::Situation() const {
    return "trying to " + action + Whereabouts();
}

void Pilot::Fail(std::string_view reason, std::string_view about) const {
    // "take Pacifier" gives "take"; an action without a space is used whole, as `find` then
    // returns `npos`.
    const std::string verb = action.substr(0, action.find(' '));
    throw Setback(fmt::format("{}: {}", Situation(), reason), std::string(about.empty() ? verb : about));
}

void Pilot::Tell(std::string_view line) const {
    if (manner.verbose) {
        fmt::print(stderr, "{} {:7.2f}  {}\n", chapter, Now(), line);
    }
}

void Pilot::BeginChapter(std::string name) {
    chapter = std::move(name);
    shotsInChapter = 0;
}

void Pilot::Shot(std::string_view caption) {
    thumbs.Touch();
    if (!brokenContent.empty()) {
        // Nothing more can be shown, and what she was doing has been told already.
        return;
    }
    if (manner.shotFolder.empty()) {
        Run([this] { simulation.Step(); });
    } else {
        const std::filesystem::path folder = manner.shotFolder;
        std::filesystem::create_directories(folder);
        // The first picture of chapter "start" with the caption "take Pacifier" becomes
        // "start-001-take-pacifier.png".
        const std::filesystem::path file =
            folder / fmt::format("{}-{:03}-{}.png", chapter, ++shotsInChapter, FileNameOf(caption));
        Run([this, &file] { simulation.Screenshot(file); });
        ++shotCount;
    }
    CheckInterruption();
}

InterruptScope::InterruptScope(Pilot& interrupted, const std::function<bool()>& condition)
    : pilot(interrupted), outer(pilot.interruptedWhen) {
    // The lambda reads `outer` through `this`, so the scope must stay where it is while installed,
    // and nested scopes must end innermost first for each to put back the right condition.
    pilot.interruptedWhen = [this, condition] { return (outer && outer()) || condition(); };
}

}  // namespace qh::playtest
