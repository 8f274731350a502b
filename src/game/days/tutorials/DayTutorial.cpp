/*
 * Runs a lesson of steps. `Job` gathers the things, introduces the lesson, and then calls `Teach`
 * once a frame until the lesson is done or cannot go on. `Teach` fills `cue` from nothing and may
 * name a next step; the result passes through `Displayed` to the screen. Whatever the lesson held
 * back or hid is returned in `GiveBack`, after the last cue has been taken down and the closing
 * pause has passed.
 */
#include "game/days/tutorials/DayTutorial.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "game/core/events/EventManager.h"
#include "game/core/scene/GroupNames.h"
#include "game/days/tutorials/GreetingPanel.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/household/baby/Baby.h"
#include "game/household/wishes/WishBox.h"
#include "game/household/wishes/WishChecker.h"
#include "game/interface/services/analytics/Analytics.h"
#include "game/player/interfaces/AbilityInterfaceApplyItem.h"
#include "game/player/walking/FPSCharacterController.h"

namespace qh {

void DayTutorial::Init() {
    TaskManager::Instance().displayWishes = true;
    SetStep(0);
    Listen(Events::kTaskStarted, this, &DayTutorial::OnTaskStarted);
}

Routine DayTutorial::Job() {
    // What the day adds to the house sets itself up in its first frame.
    co_await NextFrame();
    Gather();
    if (CanGoOn()) {
        co_await Introduce();
    }
    while (!done && CanGoOn()) {
        TeachFrame();
        co_await NextFrame();
    }
    display.Show({});
    co_await Seconds(endPause);
    GiveBack();
    co_await Idle();
}

// A required thing that was not found counts just like one whose reference has become null since:
// either ends the lesson.
bool DayTutorial::CanGoOn() const {
    return !stranded && std::ranges::find(essentials, nullptr) == essentials.end();
}

void DayTutorial::TeachFrame() {
    if (PlayerController::instance->IsBusy()) {
        // Halfway through a take or a release, it is not yet clear what she holds.
        cue.button = {};
    } else {
        cue = {};
        next = step;
        Teach();
        // Cleared before `SetStep`, which sets it again for the first frame of the new step.
        entering = false;
        if (next != step) {
            SetStep(next);
            // The former cue stays on the screen for this frame, and the new step is taught in the
            // next one.
            return;
        }
        StartDueFocus();
    }
    display.Show(Displayed());
}

Cue DayTutorial::Displayed() const {
    // Between a completed task and the next, or in a beat that asks for nothing, the screen is
    // cleared, though `cue` itself is kept.
    if (TaskManager::Instance().completed || beat == Beforehand::kNothing) {
        return {};
    }
    Cue shown = cue;
    // A pause stops the lesson without taking it down. Only the finger goes, as it is drawn over the panels and would
    // point at a button that the panel covers.
    if (beat || Time::Scale() == 0) {
        shown.button = {};
    }
    return shown;
}

void DayTutorial::SetStep(int value) {
    cameFrom = step;
    step = value;
    next = value;
    entering = true;
    enteredAt = Time::Now();
    // A turn of the view that the former step asked for and did not get is dropped.
    dueFocus.reset();
    // Falling back to an earlier step reports nothing: steps 0, 1, 0, 1, 2 send 0, 1 and 2 once
    // each.
    if (!stepEvent.empty() && value > prevStep) {
        prevStep = value;
        Analytics::SendEvent(fmt::format("{}{}", stepEvent, value));
    }
}

float DayTutorial::SecondsInStep() const {
    return static_cast<float>(Time::Now() - enteredAt);
}

// Called from `Teach`, it still lets the present frame be shown; `Job` leaves its loop when it
// next checks `done`.
void DayTutorial::Finish(float pause) {
    done = true;
    endPause = pause;
}

void DayTutorial::Force(Ref<Need> need, float level) {
    if (need) {
        need->level = level;
        need->instantSet = true;
    }
}

void DayTutorial::HoldBabyAndThrows() {
    heldBackBaby = Thing(Require(Baby::instance)).Find<Item>();
    if (heldBackBaby) {
        heldBackBaby->busy = true;
    }
    throwsHeldBack = true;
    Groups::Instance().SetGroupState(GroupNames::kThrowButton, false);
}

void DayTutorial::FreeBaby() {
    // Emptying the reference makes a second call harmless, so a lesson may free the baby early and
    // `GiveBack` can still call this.
    if (const Ref<Item> baby = std::exchange(heldBackBaby, nullptr)) {
        baby->busy = false;
    }
}

void DayTutorial::GiveBack() {
    FreeBaby();
    if (throwsHeldBack) {
        Groups::Instance().SetGroupState(GroupNames::kThrowButton, true);
    }
    if (mutedMarkers) {
        *mutedMarkers = true;
    }
    for (const Ref<SceneObject>& spare : spares) {
        if (spare) {
            spare->SetActive(true);
        }
    }
    // An unfinished wish outlives the lesson, so the sub-lines that were still hidden are all
    // shown.
    if (wish && wish->box && !wish->done) {
        Reveal(static_cast<int>(wish->box->sublines.size()));
    }
}

Routine DayTutorial::AwaitWish() {
    // A wish can be open before it has a box, and the next line needs both.
    co_await Until([] { return OpenWish() && OpenWish()->box; });
    wish = Require(OpenWish());
    wish->box->HideSublines();
}

void DayTutorial::InsertSubline(int index, Note note, std::function<bool()> holds) const {
    // The text and its check go in at the same index, to stay paired. An index equal to the number
    // of checks appends; a greater one is ignored.
    if (wish->checker && index <= std::ssize(wish->checker->stepsCheckers)) {
        wish->box->InsertSubline(index, note.Text());
        // This hides sub-lines that `numLines` would count as shown, so insertions belong before
        // the first `Reveal`.
        wish->box->HideSublines();
        wish->checker->stepsCheckers.insert(wish->checker->stepsCheckers.begin() + index, std::move(holds));
    }
}

Ref<Wish> DayTutorial::OpenWish() {
    const Ref<Wish> current = TaskManager::Instance().CurrentWish();
    return current && !current->done ? current : nullptr;
}

bool DayTutorial::Wishes(std::string_view kind) {
    const Ref<Wish> open = OpenWish();
    return open && open->eventName == kind;
}

Routine DayTutorial::Greet(Note greeting, Asset<Sprite> picture, float after) {
    co_await Seconds(kBeat);
    TutorialManager::Instance().ShowGreeting(greeting.Text(), picture);
    // `ShowGreeting` activates the panel at once, so this waits for its closing and not for its
    // opening.
    co_await Until([] { return !TutorialManager::Instance().greetingPanel->Object().IsActive(); });
    co_await Seconds(after);
}

Routine DayTutorial::DrawAttentionTo(Thing thing, Beforehand shown) {
    const int firstStep = step;
    const double start = Time::Now();
    beat = shown;
    // Teaches frames of its own, as `Job` does not reach its loop until `Introduce` has ended. If
    // the player moves on to another step within the half second, the view is left alone.
    while (Time::Now() < start + kBeat && step == firstStep && !done && CanGoOn()) {
        TeachFrame();
        co_await NextFrame();
    }
    beat.reset();
    if (step == firstStep) {
        FocusOn(thing, false);
    }
}

// Only notes the wish to turn; `StartDueFocus` carries it out. A later call in the same step
// replaces an earlier one that is still waiting.
void DayTutorial::FocusOn(Thing thing, bool yaxis) {
    dueFocus = {thing.Place(), yaxis};
}

void DayTutorial::StartDueFocus() {
    // While her movement is disabled the turn stays due, and is tried again in each taught frame
    // of the step.
    if (dueFocus && !PlayerController::instance->Get<FPSCharacterController>()->disableMovement) {
        TutorialManager::Instance().focus.Steer(dueFocus->target, dueFocus->yaxis, manner);
        dueFocus.reset();
    }
}

void DayTutorial::Reveal(int sublines) {
    // After 2, a call with 1 changes nothing and a call with 3 shows one more. A call that comes
    // before the box exists is not counted, so a step can simply repeat it every frame.
    if (sublines > numLines && wish && wish->box && !wish->done) {
        numLines = sublines;
        wish->box->SetNumVisibleSublines(numLines);
    }
}

void DayTutorial::Mark(Thing thing, std::string_view icon, float height) {
    Mark(thing, TutorialManager::Instance().Icon(icon), height);
}

void DayTutorial::Mark(Thing thing, const MarkerSprites& icon, float height) {
    cue.targetObject = thing.object;
    // Keeps only the address, so the sprites must outlive the cue; a temporary would not do.
    cue.icon = &icon;
    cue.targetHeight = height;
}

void DayTutorial::Point(Note note, bool when, std::string_view button) {
    // A false condition leaves an earlier request standing, so of several calls in a frame the
    // last that holds wins.
    if (when) {
        cue.button = button;
        cue.note = note;
    }
}

void DayTutorial::TeachBedtime(Thing cot, Note take, Note layDown) {
    const bool babyInHands = Holds<Baby>();
    if (babyInHands) {
        Mark(cot, Icons::kInteract, kAboveCot);
        ActivateFinger<AbilityInterfaceApplyItem>(cot, layDown);
    } else {
        ActivateFinger<InterfaceCollect>(Baby::instance, take);
        Mark(Baby::instance, Icons::kInteract, kAboveBaby);
    }
}

void DayTutorial::RejectItem(bool wrongItem) {
    if (wrongItem) {
        // Overrides what was asked for before it, so it must follow the step's own `Mark` and
        // `Point` calls.
        cue.targetObject = nullptr;
        Point({"wrongItem"}, true, GroupNames::kPutButton);
    }
}

}  // namespace qh
