/*
 * Shows that the player can get back to the game, move about in it and leave it. HasControls is
 * the common test, and RegainControls presses buttons until it holds. ShowSheCanMove runs
 * LookAndWalk inside WithControls, which regains the controls and starts over after an
 * interruption; ShowSheCanLeave has a similar loop of its own that presses its way out. Deadlines
 * and counts of attempts bound the loops, so a game that is stuck ends in a failure and not in an
 * endless run.
 */
#include "playtest/monkey/Freedom.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "desktop/simulation/Simulation.h"
#include "engine/audio/SoundListener.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Rect.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/core/input/Joystick2.h"
#include "game/days/GameController.h"
#include "game/household/tasks/TaskManager.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

/// Of those that can be pressed, the first is the one that leads back to the game.
constexpr auto kWaysBack = std::to_array<std::string_view>({
    "Dismiss",  // A notice of trouble stands in front of everything.
    "Close",
    "BtnAgree",
    "BtnAgeOk",
    "BtnYearEarlier",
    "BtnGreeting",
    "BtnMessage",
    "BtnOpenRoom",
    "BtnCloseLocked",
    "BtnRateLater",
    "BtnRateClose",
    "BtnCloseSettings",
    "BtnCloseShop",
    "BtnCloseChallenges",
    "BtnCloseStart",
    "BtnStartDay",
    "BtnResume",
    "BtnCollect",
    "BtnNoThanks",
    "BtnGiveUp",
});

// Seconds.
constexpr float kLongestDetour = 40;
constexpr float kBetweenPresses = 0.3F;
constexpr float kSettling = 0.5F;
constexpr float kLongestHint = 5;  ///< A lesson takes a moment to turn her view, or to show the start button.
constexpr float kLongestPush = 4;

constexpr float kGlance = 40;     ///< Degrees.
constexpr float kFullTurn = 360;  ///< Degrees.
// Steps of 360 / 16 = 22.5 degrees.
constexpr int kHeadings = 16;
constexpr float kStroll = 2;  ///< Metres.
constexpr int kMostAttempts = 8;
constexpr auto kWaysToWriggle =
    std::to_array<Vec2>({{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}});

// Gives what a finger would hit at the middle of the joystick: a part of the joystick itself, or
// whatever covers it. Null if there is no joystick.
Ref<SceneObject> InFrontOfJoystick() {
    const Ref<Joystick2> joystick = FindFirst<Joystick2>();
    return joystick ? ElementAt(joystick->Get<Rect>()->WorldBox().Centre()) : nullptr;
}

bool IsInOpenHouse() {
    return GameController::Existing() && !GameState::InDay();
}

bool AreAxesAtRest() {
    // Compares with exactly zero, so even a slight drift of the view counts as motion.
    return std::ranges::all_of(std::array{Axes::kHorizontal, Axes::kVertical, Axes::kMouseX, Axes::kMouseY},
                               [](std::string_view axis) { return InputManager::Instance().GetAxis(axis) == 0; });
}

bool FollowsMap(Pilot& pilot, const FloorMap::Goal& isGoal) {
    try {
        return WalkTo(pilot, isGoal, mother::Eye() + mother::Gaze() * kStroll);
    } catch (const Setback&) {
        // Not yet a failure: the caller goes on to push the stick by hand.
        return false;
    }
}

/// Pushes the stick each way in turn, for where the gaps are too narrow for the floor map. With the baby in her arms
/// she keeps her distance from whatever she faces, which can hold her in a nook until she turns to face its way out.
bool Wriggle(Pilot& pilot, const FloorMap::Goal& isGoal) {
    const auto getsThere = [&](Vec2 tilt) {
        const auto pushes = [&] {
            // The stick is tilted from within the condition, so the push is renewed each time the
            // goal is tested.
            pilot.thumbs.Tilt(tilt);
            return isGoal(mother::Feet());
        };
        return pilot.WaitUntil(pushes, kLongestPush);
    };
    // Stops at the first push that gets there. The others each start from wherever the one before
    // has left her. With all eight failing, this takes up to 8 * 4 = 32 s, and the headings below
    // up to another 64 s besides the turning.
    if (std::ranges::any_of(kWaysToWriggle, getsThere)) {
        return true;
    }
    for (int heading = 0; heading < kHeadings; ++heading) {
        LookRound(pilot, kFullTurn / kHeadings, 0);
        if (getsThere({0, 1})) {
            return true;
        }
    }
    return false;
}

void LookAndWalk(Pilot& pilot) {
    pilot.Wait(kSettling);
    pilot.Expect(AreAxesAtRest, kLongestHint, "the stick and the view to rest with no finger down");
    if (SoundListener::Volume() == 0) {
        pilot.Fail("the game stays muted");
    }
    GetReady(pilot);
    LookRound(pilot, kGlance, kGlance / 2);
    // Undoes the turn to the side but not the upward or downward one: 40 and 20 degrees, then -40
    // and 0.
    LookRound(pilot, -kGlance, 0);
    // Taken only after getting ready and looking round, so that the distance measures the walk
    // alone.
    const Vec3 start = mother::Feet();
    const auto isAway = [start](Vec3 place) { return glm::distance(place, start) > kStroll; };
    // The slow pushing is tried only when the map gives no way. Both must bring her more than 2 m
    // from the start.
    if (!FollowsMap(pilot, isAway) && !Wriggle(pilot, isAway)) {
        pilot.Fail("she is shut in");
    }
}

/// Runs `attempt` anew whenever a panel, a video or the end of the day comes in between.
void WithControls(Pilot& pilot, const std::function<void()>& attempt) {
    for (int attempts = 0; attempts < kMostAttempts; ++attempts) {
        RegainControls(pilot);
        try {
            // The scope covers the attempt alone. Around RegainControls it would interrupt at
            // once, since the controls are missing just then. Only an Interruption leads to
            // another attempt; a Setback passes through to the caller.
            const InterruptScope scope(pilot, [] { return !HasControls(); });
            attempt();
            return;
        } catch (const Interruption&) {
            pilot.Tell("interrupted");
        }
    }
    pilot.Fail("something always comes in between");
}

}  // namespace

// Asks what lies in front of the joystick, since a panel can cover it without disabling it. A
// scene without a TaskManager counts as having no day that could be over.
bool HasControls() {
    const Ref<SceneObject> frontmost = InFrontOfJoystick();
    const Ref<TaskManager> day = TaskManager::Existing();
    return frontmost && frontmost->GetInParents<Joystick2>() && Time::Scale() > 0 && !Scenes::Current().IsLoading() &&
           !(day && day->completed);
}

void RegainControls(Pilot& pilot) {
    const double deadline = Pilot::Now() + kLongestDetour;
    while (!HasControls()) {
        if (Pilot::Now() > deadline) {
            const Ref<SceneObject> frontmost = InFrontOfJoystick();
            pilot.Fail(fmt::format("no button leads back to the game; the time scale is {}, and in front is {}",
                                   Time::Scale(), frontmost ? frontmost->Path() : "nothing"));
        }
        // Presses at most one button a round, the first by rank, and then looks again, as the
        // press may have changed what is in front. With no button to press, the round is just a
        // wait, which lets videos and loads finish.
        for (const std::string_view name : kWaysBack) {
            if (const std::optional<Vec2> point = FindButton(name)) {
                pilot.Tap(*point);
                break;
            }
        }
        pilot.Wait(kBetweenPresses);
    }
}

void ShowSheCanMove(Pilot& pilot) {
    pilot.BeginAction("look around and walk");
    WithControls(pilot, [&pilot] { LookAndWalk(pilot); });
}

void ShowSheCanLeave(Pilot& pilot) {
    pilot.BeginAction("reach the open house");
    for (int attempts = 0; attempts < kMostAttempts; ++attempts) {
        RegainControls(pilot);
        // Being in the open house is not enough: its start button must turn up within 5 s, or the
        // round goes on to the buttons below.
        if (IsInOpenHouse() && pilot.WaitUntil([] { return FindButton("BtnStart").has_value(); }, kLongestHint)) {
            return;
        }
        // The order matters. Each name is looked up after the press before it has settled, so an
        // exit that BtnPause brings up is found in the same round. In the next one, RegainControls
        // might have closed it again with BtnResume.
        for (const std::string_view name : {"BtnLeaveChallenge", "BtnPause", "BtnExit"}) {
            if (const std::optional<Vec2> point = FindButton(name)) {
                pilot.Tap(*point);
                pilot.Wait(kSettling);
            }
        }
    }
    pilot.Fail(IsInOpenHouse() ? "it has no start button" : "no button leads there");
}

}  // namespace qh::playtest
