/*
 * Turns her view by swipes, as a thumb would: each frame measures the turn that is left and swipes
 * a part of it, until the view stays on the point.
 */
#include "playtest/skills/Looking.h"

#include <cmath>

#include "playtest/skills/Mother.h"

namespace qh::playtest {
namespace {

constexpr float kFastestTurn = 270;  ///< Degrees per second.
constexpr float kEagerness = 6;      ///< Per second. The view trails the thumb, so more would overshoot.
constexpr float kOnTarget = 0.25F;   ///< Degrees.
constexpr float kLongestTurn = 4;    ///< Seconds.
constexpr float kFarAway = 100;      ///< Metres.

float Heading(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

float Elevation(Vec3 direction) {
    return Degrees(std::atan2(direction.y, glm::length(Flattened(direction))));
}

Vec2 TurnTo(Vec3 point) {
    const float elevation = Elevation(mother::Gaze());
    Vec2 turn = TurnBetween(mother::Gaze(), point - mother::Eye());
    // The limits count downwards, so they change sign: with -80 and 70, her elevation stays
    // between -70 and 80. For a point beyond them she stops at the limit, and LookAt still
    // succeeds.
    turn.y = Clamp(elevation + turn.y, -mother::Walker().camMaxRot, -mother::Walker().camMinRot) - elevation;
    return turn;
}

}  // namespace

Vec2 TurnBetween(Vec3 from, Vec3 to) {
    constexpr float kFullTurn = 360;
    // The heading takes the short way round: from 170 to -170 degrees is a turn of 20, not of
    // -340.
    return {std::remainder(Heading(to) - Heading(from), kFullTurn), Elevation(to) - Elevation(from)};
}

void SwipeToward(Pilot& pilot, Vec2 degrees) {
    // At 10 degrees off she turns at 60 degrees per second; from 45 degrees on, at the full 270.
    pilot.thumbs.Turn(ClampLength(degrees * kEagerness, kFastestTurn) * pilot.FrameSeconds());
}

void SwipeToward(Pilot& pilot, Vec3 point) {
    SwipeToward(pilot, TurnTo(point));
}

void LookAt(Pilot& pilot, Vec3 point) {
    const double deadline = Pilot::Now() + kLongestTurn;
    // Twice in a row, or a view that only sweeps past would count.
    for (int framesOnTarget = 0; framesOnTarget < 2;) {
        if (Pilot::Now() > deadline) {
            pilot.Fail("the view does not follow the swipe");
        }
        SwipeToward(pilot, point);
        pilot.Frame();
        framesOnTarget = glm::length(TurnTo(point)) < kOnTarget ? framesOnTarget + 1 : 0;
    }
}

void LookRound(Pilot& pilot, float right, float above) {
    // `right` counts from where she looks now, `above` from the horizon.
    LookAt(pilot, mother::Eye() + Euler(-above, Heading(mother::Gaze()) + right, 0) * kForward * kFarAway);
}

}  // namespace qh::playtest
