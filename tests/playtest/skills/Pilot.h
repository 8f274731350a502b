#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "playtest/skills/Thumbs.h"

namespace qh {
class Simulation;
}

namespace qh::playtest {

/// A skill did not get what it was after. Whoever plans may try again from how things stand now.
struct Setback : std::runtime_error {
    explicit Setback(const std::string& message, std::string word = "play")
        : runtime_error(message), about(std::move(word)) {}

    std::string about;  ///< What it was about, in a word, for the day's report.
};

/// Ends the running skill, because something else has come first.
struct Interruption {};

/// How the test player goes about things.
struct Manner {
    float dawdle = 0;        ///< Seconds for which she stands still before every action.
    std::string shotFolder;  ///< Nothing is drawn without one.
    int quality = 0;         ///< 1 plays on a device that is good enough for multisampling and shadows.
    bool verbose = false;    ///< Tells every action on the standard error.
};

/// The person at the screen. All skills spend their time through it: they return when they are done, having run the
/// game's frames meanwhile.
class Pilot {
public:
    explicit Pilot(Simulation& run, Manner wanted = {});

    Simulation& Run() const { return simulation; }
    float FrameSeconds() const;
    /// Real seconds of the run, which pass in a pause too.
    static double Now();

    /// Runs one frame with the thumbs as they were told. Throws an `Interruption` when `interruptedWhen` holds after
    /// it.
    void Frame();
    void Wait(float seconds);
    /// False when `condition` still does not hold after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// The same, but a `Setback` that names what was expected.
    void Expect(const std::function<bool()>& condition, float seconds, std::string_view expected);
    void Tap(Vec2 pixel);

    /// Names what follows, such as "start the day", for messages and pictures.
    void BeginStep(std::string description);
    /// The same for an action in the house, such as "take Pacifier", before which she dawdles.
    void BeginAction(std::string description);
    float Dawdle() const { return manner.dawdle; }
    /// What she is trying, and where.
    std::string Situation() const;
    /// Throws a `Setback` with her situation and the reason. It is about the action's first word unless `about` says.
    [[noreturn]] void Fail(std::string_view reason, std::string_view about = {}) const;
    void Tell(std::string_view line) const;

    /// Pictures are named after the chapter, their number in it and their caption.
    void BeginChapter(std::string name);
    /// Takes a frame whether or not it is drawn, so that pictures do not change a run.
    void Shot(std::string_view caption);
    void ShotOfAction() { Shot(action); }
    int ShotCount() const { return shotCount; }

    Thumbs thumbs;
    std::function<bool()> interruptedWhen;

private:
    friend class WithoutShots;

    void CheckInterruption() const;
    /// Runs frames of the game. Broken content is a setback like any other, so that each command tells it its own way;
    /// from then on no frame runs.
    void Run(const std::function<void()>& steps);

    Simulation& simulation;
    Manner manner;
    std::string action = "look around";
    std::string chapter = "start";
    int shotsInChapter = 0;
    int shotCount = 0;
    std::string brokenContent;  ///< Why the game's content does not load.
};

/// The skills of its scope take no pictures.
class WithoutShots {
public:
    explicit WithoutShots(Pilot& hurried) : pilot(hurried), folder(std::exchange(pilot.manner.shotFolder, {})) {}
    WithoutShots(const WithoutShots&) = delete;
    WithoutShots& operator=(const WithoutShots&) = delete;
    ~WithoutShots() { pilot.manner.shotFolder = std::move(folder); }

private:
    Pilot& pilot;
    std::string folder;
};

/// Lets `condition` interrupt the skills of its scope, as well as whatever did so before.
class InterruptScope {
public:
    InterruptScope(Pilot& interrupted, const std::function<bool()>& condition);
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;
    ~InterruptScope() { pilot.interruptedWhen = std::move(outer); }

private:
    Pilot& pilot;
    std::function<bool()> outer;
};

}  // namespace qh::playtest
