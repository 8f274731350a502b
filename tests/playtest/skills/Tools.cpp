/*
 * Brings the working end of a held tool to a goal and keeps it there until the work is done. The
 * distance from her to the tip is measured once the tool rests, and she walks to a place that far
 * from the goal with a clear line to it. From then on each round measures the remaining error
 * afresh and corrects it by a swipe and, once roughly aimed, by a small step.
 */
#include "playtest/skills/Tools.h"

#include <fmt/format.h>

#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Sight.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

// Metres.
constexpr float kElbowRoom = 0.6F;
constexpr float kAtRest = 0.01F;  ///< Per frame.
constexpr float kSlack = 0.25F;
constexpr float kToolRadius = 0.15F;

constexpr float kLongestWork = 8;    ///< Seconds.
constexpr float kRoughlyAimed = 20;  ///< Degrees.
constexpr float kClosingSpeed = 4;   ///< Of the remaining way per second.

}  // namespace

void WorkAt(Pilot& pilot, const std::function<Vec3()>& tip, Vec3 goal, bool followsView,
            const std::function<bool()>& isDone) {
    // A tool that she has just taken is still gliding into her hand.
    Vec3 lastTip = goal;
    // Each check compares the tip with where it was at the check before. The first one compares it
    // with the goal, where `lastTip` starts.
    pilot.WaitUntil([&] { return glm::distance(std::exchange(lastTip, tip()), tip()) < kAtRest; }, 1);

    const float reach = mother::DistanceTo(tip());
    const auto isInReach = [&](Vec3 place) {
        const float distance = glm::length(Flattened(goal - place));
        // With a reach of 1.2 m, places between 0.95 m and 1.45 m from the goal will do.
        return std::abs(distance - reach) < kSlack &&
               IsClearShot(place + kUp * mother::Eye().y, goal, kToolRadius, kElbowRoom);
    };
    if (!WalkTo(pilot, isInReach, goal)) {
        pilot.Fail(
            fmt::format("no place that she can walk to is {:.1f} m from x {:.1f}, z {:.1f}", reach, goal.x, goal.z));
    }

    const double deadline = Pilot::Now() + kLongestWork;
    for (bool pictured = false; !isDone();) {
        if (Pilot::Now() > deadline) {
            pilot.Fail(
                fmt::format("nothing happens, with the tool {:.2f} m from its goal", glm::distance(tip(), goal)));
        }
        const Vec3 eye = mother::Eye();
        // The turn is measured from the tip, not from her gaze, as the tool may be held beside the
        // line of sight.
        Vec2 turn = TurnBetween(tip() - eye, goal - eye);
        if (!followsView) {
            // Looking up or down does not raise this tool, so its height is no guide; she just
            // looks at the goal.
            turn.y = TurnBetween(mother::Gaze(), goal - eye).y;
        }
        const bool isAimed = glm::length(turn) < kRoughlyAimed;
        // The picture is taken once. The round then starts over, so that `isDone` and the deadline
        // are checked again before she moves.
        if (isAimed && !std::exchange(pictured, true)) {
            pilot.ShotOfAction();
            continue;
        }
        SwipeToward(pilot, turn);
        if (isAimed) {
            // Positive while the tip falls short of the goal, which steps her forward, and
            // negative when it is past it, which steps her back. A gap of 0.1 m at 60 frames a
            // second asks for about 7 mm.
            const float gap = mother::DistanceTo(goal) - mother::DistanceTo(tip());
            SteerBy(pilot, Normalized(Flattened(goal - eye)) * gap * kClosingSpeed * pilot.FrameSeconds());
        }
        pilot.Frame();
    }
}

}  // namespace qh::playtest
