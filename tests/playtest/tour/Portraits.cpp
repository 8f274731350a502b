/*
 * Watches one figure and takes a picture the first time each expected state shows. `unseen` lists
 * the states still to be pictured; WatchUntil strikes them off and ExpectAll fails if some are
 * left. Time passes through Follow, which also keeps the head in view, so each waiting loop has to
 * call it.
 */
#include "playtest/tour/Portraits.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

// Seconds.
constexpr float kLongestSitting = 90;
constexpr float kIntoThePose = 0.4F;

constexpr float kBelowTheFace = 0.15F;  ///< Metres; the name under the crosshair would cover it.

}  // namespace

Portraits::Portraits(Pilot& painter, const Component& sitter, std::vector<std::string> states)
    : pilot(painter), figure(sitter.Object()), unseen(std::move(states)) {}

std::vector<std::string> Portraits::StatesOf(const std::string& machine) {
    std::vector<std::string> names;
    // Only the states of the machine's first layer are listed.
    for (const StateMachine::State& state : LoadAsset<StateMachine>(machine)->layers.front().states) {
        names.push_back(state.name);
    }
    return names;
}

void Portraits::WatchUntil(std::string_view last, Vec2 place) {
    {
        const WithoutShots onTheWay(pilot);
        WalkTo(pilot, {place.x, 0, place.y});
    }
    // Turns to the head before the watching starts; from then on Follow makes up for the figure's
    // movements.
    LookAt(pilot, figure->Find("Head")->GetTransform().Position());
    WatchUntil(last);
}

void Portraits::WatchUntil(std::string_view last) {
    pilot.BeginAction(fmt::format("see {} in the state {}", figure->name, last));
    const double deadline = Pilot::Now() + kLongestSitting;
    // A state that was pictured before, or was never listed, ends the watch at once.
    while (std::ranges::find(unseen, last) != unseen.end()) {
        if (Pilot::Now() > deadline) {
            pilot.Fail("it never gets there");
        }
        Follow();
        // Other states still unseen are pictured too when they come up while she waits for `last`.
        const auto state = std::ranges::find_if(unseen, [this](const std::string& each) { return IsIn(each); });
        if (state != unseen.end()) {
            // Gives the figure 0.4 s to blend into the pose. The picture is named after the state
            // found before this wait, even if the figure has moved on since.
            for (const double posed = Pilot::Now() + kIntoThePose; Pilot::Now() < posed;) {
                Follow();
            }
            pilot.Shot(*state);
            // Erased only after the shot, which still reads the name through the iterator.
            unseen.erase(state);
        }
    }
}

void Portraits::ExpectAll() const {
    if (!unseen.empty()) {
        pilot.Fail(fmt::format("{} never showed {}", figure->name, fmt::join(unseen, ", ")));
    }
}

bool Portraits::IsIn(std::string_view state) const {
    const Ref<Animator> animator = figure->Get<Animator>();
    // A figure without an Animator must have a ClipPlayer, whose clips then stand for the states.
    return animator ? animator->IsInState(state) : figure->Get<ClipPlayer>()->IsPlaying(state);
}

void Portraits::Follow() {
    {
        // A panel can pop up at any frame and cover the figure, so one is dismissed each time,
        // without a picture of it.
        const WithoutShots inTheWay(pilot);
        DismissPanel(pilot);
    }
    SwipeToward(pilot, figure->Find("Head")->GetTransform().Position() - kUp * kBelowTheFace);
    pilot.Frame();
}

}  // namespace qh::playtest
