// The choice of the next move, and the moves that have a purpose.
#include "playtest/monkey/Monkey.h"

#include "engine/scene/World.h"
#include "game/days/GameController.h"
#include "game/player/interfaces/AbilityInterface.h"
#include "playtest/chores/Chores.h"
#include "playtest/monkey/Freedom.h"
#include "playtest/play/Lessons.h"
#include "playtest/play/Planner.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Looking.h"
#include "playtest/skills/Mother.h"

namespace qh::playtest {
namespace {

// The bounds of `wildness`, the chance that a move is an antic: from about one move in seven to
// four in five.
constexpr float kCalmest = 0.15F;
constexpr float kWildest = 0.8F;

// Probabilities.
constexpr float kStartsDay = 0.3F;
constexpr float kAcceptsOffer = 0.4F;
constexpr float kKeepsFingersDown = 0.1F;
constexpr float kIsImpatient = 0.3F;

// Seconds.
constexpr float kShortTask = 8;
constexpr float kLongTask = 30;
constexpr float kLongestPanel = 7;
constexpr float kPanelMotion = 0.4F;

constexpr float kHalfTurn = 180;  ///< Degrees.
constexpr float kSteepest = 70;   ///< Degrees.
constexpr float kNearby = 7;      ///< Metres.

/// Those that can be tried on any day, whether or not anyone asks for them.
constexpr std::array kChores{GivePacifier, GiveBottle, ChangeNappy, PutBabyToBed, Eat, DrinkCoffee, WashHands};

bool IsInDay() {
    return GameController::Existing() && GameState::InDay();
}

}  // namespace

void Monkey::ChangeMood() {
    wildness = dice.Range(kCalmest, kWildest);
}

void Monkey::Move() {
    if (dice.Chance(wildness)) {
        RunAntic();
    } else {
        RunDeed();
    }
    // Lets a frame pass even if the move did nothing, for instance for want of anything to use, so
    // that the game always advances between moves.
    pilot.Frame();
}

void Monkey::CalmDown() {
    flailing.LetGo();
}

void Monkey::RunDeed() {
    if (!dice.Chance(kKeepsFingersDown)) {
        // Fingers and keys left down by an antic would disturb the deed. One time in ten they
        // stay, to try just that.
        flailing.LetGo();
    }
    const bool isInMain = static_cast<bool>(GameController::Existing());
    if (!HasControls()) {
        LeavePanel();
    } else if (const std::optional<Vec2> start = FindButton("BtnStart"); start && dice.Chance(kStartsDay)) {
        pilot.Tap(*start);
        pilot.Wait(kPanelMotion);
        // If the second button has not appeared, the first spot is tapped again.
        pilot.Tap(FindButton("BtnStartDay").value_or(*start));
    } else {
        // Repeated entries are weights. During a day, two in six are UseAnything, two
        // PlayProperly, one ThrowAnywhere and one DoAnyChore. Without a GameController,
        // UseAnything takes four in six.
        const std::array deeds{
            &Monkey::UseAnything,
            &Monkey::UseAnything,
            &Monkey::ThrowAnywhere,
            isInMain ? &Monkey::DoAnyChore : &Monkey::UseAnything,
            IsInDay() ? &Monkey::PlayProperly : &Monkey::PressButtons,
            IsInDay() ? &Monkey::PlayProperly : &Monkey::UseAnything,
        };
        (this->*dice.AnyOf(deeds))();
    }
}

// Runs a skill until it ends, fails or patience runs out; an Interruption or a Setback is only
// told, as neither is a fault here. Patience is cut in three cases out of ten: 30 s then become
// anything from 0 to 15.
void Monkey::Try(float patience, const std::function<void()>& skill) {
    const double deadline = Pilot::Now() + (dice.Chance(kIsImpatient) ? dice.Range(0.0F, patience / 2) : patience);
    try {
        const bool hadControls = HasControls();
        // Losing the controls interrupts only a skill that began with them. One that starts behind
        // a panel, as in LeavePanel, could otherwise never run.
        const InterruptScope scope(pilot, [=] { return Pilot::Now() > deadline || (hadControls && !HasControls()); });
        skill();
    } catch (const Interruption&) {
        pilot.Tell("interrupted");
    } catch (const Setback& setback) {
        pilot.Tell(setback.what());
    }
}

void Monkey::UseAnything() {
    std::vector<Ref<AbilityInterface>> nearby = FindAll<AbilityInterface>();
    // The wilder the mood, the more often distant things stay in the draw: at a wildness of 0.8
    // the list is cut to nearby ones with a chance of 0.6, at 0.15 with 0.925.
    if (dice.Chance(1 - wildness / 2)) {
        std::erase_if(nearby,
                      [](const auto& each) { return mother::DistanceTo(each->GetTransform().Position()) > kNearby; });
    }
    if (!nearby.empty()) {
        Try(kShortTask, [this, target = dice.AnyOf(nearby)] { Use(pilot, "try", *target); });
    }
}

void Monkey::ThrowAnywhere() {
    if (!mother::Held()) {
        UseAnything();
        return;
    }
    Try(kShortTask, [this] {
        pilot.BeginAction("get rid of " + mother::Held()->Object().name);
        // Drawn in a statement of its own because the order in which arguments are evaluated is
        // not fixed, and the same dice should give the same throw.
        const float right = dice.Range(-kHalfTurn, kHalfTurn);
        LookRound(pilot, right, dice.Range(-kSteepest, kSteepest));
        // Two entries in three throw, one puts down.
        Press(pilot, dice.AnyOf(std::array{kThrowButton, kThrowButton, kPutButton}), kPanelMotion);
    });
}

void Monkey::DoAnyChore() {
    Try(kLongTask, [this] { dice.AnyOf(kChores)(pilot); });
}

void Monkey::PlayProperly() {
    Try(kLongTask, [this] {
        // Only the monkey's patience or the end of the day stops this.
        for (Planner planner(pilot);; pilot.Frame()) {
            // A lesson has precedence, and the planner chooses a chore only when there was none to
            // follow. The loop has no exit of its own: it ends by an exception, which Try catches.
            if (!FollowLesson(pilot)) {
                planner.DoNextChore(IsLessonRunning());
            }
        }
    });
}

void Monkey::LeavePanel() {
    if (!dice.Chance(kAcceptsOffer)) {
        // Most of the time the panel is simply closed; otherwise its buttons are tried first, and
        // it gets the longer patience.
        Try(kLongestPanel, [this] { RegainControls(pilot); });
        return;
    }
    PressButtons();
    Try(kLongTask, [this] { DismissPanel(pilot); });
}

}  // namespace qh::playtest
