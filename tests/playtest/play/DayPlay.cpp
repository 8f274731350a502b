/*
 * Plays the running day in repeated attempts until it is completed, the setbacks pile up or the
 * time runs out, and then sorts the end into an outcome. An attempt either closes the panel that
 * stops the game or follows the lesson, with the planner's next chore as the fallback. Interrupt
 * scopes break off work when the day ends or the game stops, and setbacks arrive as exceptions, so
 * one failed chore does not end the day. The task manager and its current task must exist before
 * play starts, as they are read throughout.
 */
#include "playtest/play/DayPlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/household/needs/Need.h"
#include "game/household/tasks/TaskManager.h"
#include "playtest/play/Lessons.h"
#include "playtest/play/Planner.h"
#include "playtest/skills/Buttons.h"

namespace qh::playtest {
namespace {

constexpr int kMostSetbacks = 8;  ///< Over one wish.

// Seconds.
constexpr float kLongestDay = 1800;
constexpr float kBreather = 0.5F;
constexpr float kLongestStop = 3;  ///< Without a panel that she could close.

const TaskManager& Day() {
    return *TaskManager::Existing();
}

/// One day at the screen: panels first, then the lesson, then the chores.
class DayPlayer {
public:
    DayPlayer(Pilot& player, Effort wanted) : pilot(player), effort(wanted), planner(player) {}

    DayOutcome Play() {
        NoteContentFault();
        // Two clocks are in use: the reported duration is taken from Time::Now(), while the limit
        // is measured with Pilot::Now().
        const double start = Time::Now();
        const double deadline = Pilot::Now() + kLongestDay;
        while (!Day().completed && setbacks < kMostSetbacks && Pilot::Now() < deadline) {
            Attempt();
        }
        DayOutcome outcome{.gameSeconds = Time::Now() - start, .setbacks = setbackKinds};
        // A content fault explains any end but a win, so it is tested first. A lost day with a
        // fault therefore keeps the default result, Stuck, and a won day reports no trouble,
        // though "content" stays among its setbacks.
        if (!contentFault.empty() && !(Day().completed && !Day().currentTask->failed)) {
            outcome.trouble = contentFault;
        } else if (!Day().completed) {
            // The result stays Stuck here. With no setback since the last wish was met, the reason
            // is her situation when the time ran out.
            outcome.trouble = setbacks > 0 ? lastSetback : "the day does not end, with her " + pilot.Situation();
        } else if (Day().currentTask->failed) {
            outcome.result = DayOutcome::Result::Lost;
            outcome.trouble = Loss();
        } else {
            outcome.result = DayOutcome::Result::Won;
        }
        TellCloseCalls();
        // The lesson hears of the last wish in its own time.
        pilot.Wait(kBreather);
        pilot.Shot(Day().completed ? "last moment" : "stuck");
        outcome.lessonDone = IsLessonDone();
        return outcome;
    }

private:
    void Attempt() {
        try {
            // The condition does double duty: whenever the pilot checks it, it also samples the
            // needs, which is how the lowest levels are gathered during play.
            const InterruptScope scope(pilot, [this] {
                NoteLevels();
                return Day().completed;
            });
            if (IsStopped()) {
                ClosePanel();
            } else {
                Work();
            }
        } catch (const Interruption&) {
            // An interruption is a normal end of an attempt and does not count as a setback; the
            // loop in Play() decides what comes next.
            pilot.Tell("interrupted");
        } catch (const Setback& setback) {
            lastSetback = setback.what();
            ++setbacks;
            setbackKinds.push_back(setback.about);
            pilot.Tell("SETBACK " + lastSetback);
            pilot.Shot("setback");
            pilot.Wait(kBreather);
        }
    }

    /// Broken content is a setback of its own, whether or not she gets on.
    void NoteContentFault() {
        // Read once, before the first attempt, so this covers faults logged up to the start of
        // play.
        contentFault = Log::FirstFault();
        if (!contentFault.empty()) {
            setbackKinds.emplace_back("content");
            pilot.Tell("SETBACK " + contentFault);
        }
    }

    void ClosePanel() {
        // The condition acts as well as tests: it tries to dismiss a panel at each check and holds
        // as soon as one is dismissed. If the game is still stopped then, the next attempt deals
        // with it.
        pilot.Expect([this] { return !IsStopped() || DismissPanel(pilot); }, kLongestStop, "the stopped game to go on");
    }

    void Work() {
        // This scope nests inside the one in Attempt(), so work breaks off for a stopped game as
        // well as for a completed day.
        const InterruptScope scope(pilot, IsStopped);
        const Ref<Wish> wish = Day().CurrentWish();
        const bool wasOpen = wish && !wish->done;
        if (effort == Effort::Idle) {
            // Not meant to run its full length: the day's end or a panel interrupts the wait
            // through the scopes.
            pilot.Wait(kLongestDay);
        } else if (!FollowLesson(pilot)) {
            planner.DoNextChore(IsLessonRunning());
        }
        // Comparing with the state before the work makes sure that the count is reset by a wish
        // met just now, not by one that was already done.
        if (wasOpen && wish->done) {
            setbacks = 0;
        }
    }

    void NoteLevels() {
        const std::vector<Ref<Need>>& needs = Day().currentTask->needs;
        // New entries start at 1 and existing ones keep their value, so a need seen at 0.6 and
        // then at 0.8 stays at 0.6.
        lowestLevels.resize(needs.size(), 1);
        for (size_t i = 0; i < needs.size(); ++i) {
            lowestLevels[i] = std::min(lowestLevels[i], needs[i]->level);
        }
    }

    void TellCloseCalls() const {
        for (size_t i = 0; i < lowestLevels.size(); ++i) {
            const Need& need = *Day().currentTask->needs[i];
            // Entry i belongs to need i of the current task. Dividing by the speed turns a level
            // into time left: 0.3 at a speed of 0.01 per second is 30 s.
            pilot.Tell(fmt::format("lowest {}{}: {:.2f}, or {:.0f} s", need.description,
                                   need.critical ? " (critical)" : "", lowestLevels[i], lowestLevels[i] / need.speed));
        }
    }

    std::string Loss() const {
        const std::vector<Ref<Need>>& needs = Day().currentTask->needs;
        // Takes the first critical need below zero; a level of exactly 0 does not count as spent,
        // and "?" stands in if none is found.
        const auto spent =
            std::ranges::find_if(needs, [](const auto& need) { return need->critical && need->level < 0; });
        const std::string loss =
            fmt::format("the need \"{}\" ran out, with her {}", spent != needs.end() ? (*spent)->description : "?",
                        effort == Effort::Idle ? "idle" : pilot.Situation());
        // The text of a setback outlives the reset of the count, so this may name one that she had
        // already overcome.
        return lastSetback.empty() ? loss : fmt::format("{}; her last setback was {}", loss, lastSetback);
    }

    Pilot& pilot;
    Effort effort;
    Planner planner;
    int setbacks = 0;  ///< Since she last met a wish.
    std::string lastSetback;
    std::vector<std::string> setbackKinds;  ///< Of the whole day.
    std::string contentFault;               ///< The first fault that the game logged.
    std::vector<float> lowestLevels;        ///< Of the day's needs, for whoever tunes them.
};

}  // namespace

DayOutcome PlayDay(Pilot& pilot, Effort effort) {
    return DayPlayer(pilot, effort).Play();
}

}  // namespace qh::playtest
