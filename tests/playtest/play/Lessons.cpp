#include "playtest/play/Lessons.h"

#include <algorithm>

#include "engine/ui/Rect.h"
#include "game/days/tutorials/Finger.h"
#include "game/days/tutorials/Tutorial.h"
#include "game/days/tutorials/TutorialManager.h"
#include "game/household/characters/DogCarpet.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Fire.h"
#include "game/household/objects/Toilet.h"
#include "game/household/objects/TrashBin.h"
#include "game/interface/hud/WorldToCanvas.h"
#include "game/player/interfaces/AbilityInterface.h"
#include "game/player/interfaces/Switcher.h"
#include "playtest/chores/Chores.h"
#include "playtest/play/WhatIsWanted.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Drawn.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Mother.h"
#include "playtest/skills/Walking.h"

namespace qh::playtest {
namespace {

constexpr float kLongestSilence = 1.7F;  ///< Seconds that a lesson takes between a new wish and its first hint.
constexpr float kReactionTime = 0.15F;   ///< Seconds.

const TutorialManager& Lessons() {
    return *TutorialManager::Existing();
}

bool IsMarkerDrawnOver(const SceneObject& object) {
    return std::ranges::any_of(Lessons().allMarkers, [&object](const Ref<WorldToCanvas>& marker) {
        return marker->target && &marker->target->Object() == &object && !marker->hiding &&
               DrawnPartOf(marker->Object()).has_value();
    });
}

/// The first marked object over which a marker is drawn.
Ref<SceneObject> Marked() {
    for (const Ref<SceneObject>& marked : Lessons().HighlightedObjects()) {
        if (marked && marked->IsActive() && IsMarkerDrawnOver(*marked)) {
            return marked;
        }
    }
    return nullptr;
}

/// The lesson's finger is drawn, and its glow stands round the drawn button.
bool PointsAt(std::string_view button) {
    const Ref<Finger> finger = Lessons().finger;
    if (!finger || !finger->rt || !finger->glow || !finger->glow->Object().IsActive() ||
        !DrawnPartOf(finger->rt->Object())) {
        return false;
    }
    const std::optional<Vec2> point = FindButton(button);
    return point && finger->glow->WorldBox().Contains(*point);
}

bool HasHint() {
    return Marked() || PointsAt(kPutButton) || PointsAt(kThrowButton);
}

void ActOn(Pilot& pilot, const SceneObject& marked) {
    Ref<AbilityInterface> interface = marked.GetInChildren<AbilityInterface>();
    if (!interface) {
        interface = marked.GetInParents<AbilityInterface>();
    }
    const Ref<const SceneObject> target = interface->Object();
    pilot.BeginAction("follow the marker to " + marked.name);
    AimAt(pilot, *target);
    const bool isPointedOut = pilot.WaitUntil([] { return PointsAt(kActButton); }, kReactionTime);
    // A marker without a finger is a reminder of what to fetch, and says nothing of what is in her hand.
    if (!isPointedOut && mother::Held() && target->Get<Item>()) {
        EmptyHands(pilot);
        return;
    }
    pilot.ShotOfAction();
    Act(pilot);
}

/// Most markers ask for the action button. These stand for a whole chore.
void FollowMarker(Pilot& pilot, const SceneObject& marked) {
    const Ref<Switcher> tap = marked.Get<Switcher>();
    if (marked.Get<TrashBin>()) {
        BinHeldNappy(pilot);
    } else if (marked.Get<Fire>()) {
        ThrowHeldLog(pilot);
    } else if (marked.Get<DogCarpet>()) {
        VacuumFur(pilot);
    } else if (marked.Get<Dirty>()) {
        VacuumFloor(pilot);
    } else if (marked.GetInParents<Toilet>()) {
        UseToilet(pilot);
    } else if (tap && tap->isOn) {
        WashHands(pilot);
    } else {
        ActOn(pilot, marked);
    }
}

}  // namespace

bool IsLessonRunning() {
    const Ref<Tutorial> lesson = Lessons().CurrentTutorial();
    return lesson && !lesson->IsOver() && !lesson->IsDone();
}

bool IsLessonDone() {
    return Lessons().CurrentTutorial() && Lessons().CurrentTutorial()->IsDone();
}

bool FollowLesson(Pilot& pilot) {
    if (IsLessonRunning()) {
        // A new wish shows in the timer's row as one fewer to come.
        const int toCome = WishesToCome();
        const auto hasMovedOn = [toCome] { return !IsLessonRunning() || WishesToCome() != toCome; };
        pilot.WaitUntil([&] { return HasHint() || hasMovedOn(); }, kLongestSilence);
        if (hasMovedOn()) {
            return true;
        }
    }
    if (!HasHint()) {
        return false;
    }
    GetReady(pilot);
    if (PointsAt(kPutButton)) {
        EmptyHands(pilot);
    } else if (const Ref<SceneObject> marked = Marked()) {
        FollowMarker(pilot, *marked);
    } else if (PointsAt(kThrowButton)) {
        CalmDown(pilot);
    }
    pilot.Wait(kReactionTime);
    return true;
}

}  // namespace qh::playtest
