/*
 * Feeds random touches, keys and stick tilts to the game, and remembers what is down so that it
 * can be released later. Touch advances this by one frame: a free finger may Land, and one that is
 * down goes through Slide until its time runs out. LetGo and Forget both clear the record, but
 * only LetGo tells the game. Places in `fingers` and `keysHeld` correspond to those in kFingerIds
 * and kKeys, so the sizes must change together.
 */
#include "playtest/monkey/Flailing.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/ui/Button.h"
#include "playtest/skills/Buttons.h"

namespace qh::playtest {
namespace {

/// Apart from the pilot's own, so that both can be on the glass at once.
constexpr std::array kFingerIds{kMouseFinger, 11, 12, 13};
constexpr std::array kKeys{Key::W,         Key::A,     Key::S,      Key::D,        Key::UpArrow,
                           Key::LeftArrow, Key::Space, Key::Escape, Key::LeftShift};
constexpr std::array<std::string_view, 4> kWaysOutOfADay{"BtnExit", "BtnRestart", "BtnNoThanks", "BtnLeaveChallenge"};

// Times per second.
constexpr float kLandings = 1.2F;  ///< Of each finger.
constexpr float kKeyChanges = 2;
constexpr float kStickChanges = 0.3F;

// Probabilities.
constexpr float kAimsAtButton = 0.3F;
constexpr float kOnlyTaps = 0.5F;
constexpr float kIsCancelled = 0.1F;
constexpr float kLeavesTheDay = 0.15F;

constexpr float kLongestTap = 0.12F;   ///< Seconds.
constexpr float kLongestStroke = 2;    ///< Seconds.
// Applies to each axis, so a diagonal stroke can reach about 1273.
constexpr float kFastestStroke = 900;  ///< Pixels per second; enough to leave the screen.

}  // namespace

void Flailing::Touch(float seconds) {
    for (size_t finger = 0; finger < fingers.size(); ++finger) {
        // A rate times the frame's length is the chance for this frame: 1.2 landings per second at
        // 1/60 s make 0.02.
        if (!fingers[finger] && dice.Chance(kLandings * seconds)) {
            Land(finger);
        }
        if (fingers[finger]) {
            // Runs in the frame of the landing too, so a tap shorter than a frame goes down and up
            // within one call.
            Slide(finger, seconds);
        }
    }
    if (dice.Chance(kKeyChanges * seconds)) {
        ToggleKey();
    }
    if (dice.Chance(kStickChanges * seconds)) {
        // Half of the changes centre the stick, so that it is not tilted nearly all the time.
        Input::Feed(InputEvent::Stick(dice.Chance(kOnlyTaps) ? Vec2() : AnyTilt()));
    }
}

void Flailing::LetGo() {
    for (size_t finger = 0; finger < fingers.size(); ++finger) {
        if (fingers[finger]) {
            Input::Feed(InputEvent::FingerUp(kFingerIds[finger], fingers[finger]->position));
        }
    }
    for (size_t key = 0; key < kKeys.size(); ++key) {
        if (keysHeld[key]) {
            Input::Feed(InputEvent::KeyUp(kKeys[key]));
        }
    }
    Input::Feed(InputEvent::Stick({}));
    Forget();
}

// LetGo has nothing left to release after this, so the game goes on believing that those fingers
// and keys are down.
void Flailing::Forget() {
    fingers = {};
    keysHeld = {};
}

std::optional<Vec2> Flailing::AnyButton() {
    std::vector<Vec2> points;
    for (const Ref<Button>& button : FindAll<Button>()) {
        const bool leaves = std::ranges::find(kWaysOutOfADay, button->Object().name) != kWaysOutOfADay.end();
        if (const std::optional<Vec2> point = TouchPointOf(button->Object());
            point && (!leaves || dice.Chance(kLeavesTheDay))) {
            points.push_back(*point);
        }
    }
    return points.empty() ? std::nullopt : std::optional(dice.AnyOf(points));
}

void Flailing::Land(size_t finger) {
    // Braces evaluate their values from left to right, so the same dice give the same place with
    // any compiler.
    const Vec2 anywhere = Platform::Current().GetScreen().Size() * Vec2{dice.Value(), dice.Value()};
    Finger landed{.position = dice.Chance(kAimsAtButton) ? AnyButton().value_or(anywhere) : anywhere};
    if (dice.Chance(kOnlyTaps)) {
        landed.secondsLeft = dice.Range(0.0F, kLongestTap);
    } else {
        landed.secondsLeft = dice.Range(0.0F, kLongestStroke);
        // A tap skips this and keeps a velocity of zero, so it ends where it landed.
        landed.velocity = AnyTilt() * kFastestStroke;
    }
    fingers[finger] = landed;
    Input::Feed(InputEvent::FingerDown(kFingerIds[finger], landed.position));
}

// The finger must be down, or value() throws.
void Flailing::Slide(size_t finger, float seconds) {
    const int id = kFingerIds[finger];
    Finger& sliding = fingers[finger].value();
    sliding.position += sliding.velocity * seconds;
    sliding.secondsLeft -= seconds;
    if (sliding.secondsLeft > 0) {
        Input::Feed(InputEvent::FingerMove(id, sliding.position));
        return;
    }
    Input::Feed(dice.Chance(kIsCancelled) ? InputEvent::FingerCancel(id) : InputEvent::FingerUp(id, sliding.position));
    fingers[finger].reset();
}

void Flailing::ToggleKey() {
    const int key = dice.Range(0, static_cast<int>(kKeys.size()));
    // A pressed key stays down until it is drawn again or everything is let go.
    keysHeld.at(key) = !keysHeld.at(key);
    Input::Feed(keysHeld.at(key) ? InputEvent::KeyDown(kKeys.at(key)) : InputEvent::KeyUp(kKeys.at(key)));
}

Vec2 Flailing::AnyTilt() {
    return {dice.Range(-1.0F, 1.0F), dice.Range(-1.0F, 1.0F)};
}

}  // namespace qh::playtest
