/*
 * Finds buttons that a finger could really press, taps them, and clears away the panels and videos
 * that get in the way of a chore. A button counts as present only while it is usable, drawn and
 * uncovered at one of a few points, and pressing, retrying and closing panels all rest on that one
 * test. Retries are bounded, so a screen that never clears ends in a reported failure instead of
 * an endless loop.
 */
#include "playtest/skills/Buttons.h"

#include <array>

#include <fmt/format.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "desktop/simulation/Simulation.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Rect.h"
#include "playtest/skills/Drawn.h"

namespace qh::playtest {
namespace {

constexpr float kStill = 2;          ///< Pixels per frame.
constexpr float kReadingTime = 1;    ///< Seconds for which she looks at a panel.
constexpr float kRetryPause = 0.5F;  ///< Seconds.
constexpr int kMostPresses = 6;
constexpr int kMostPanels = 10;
constexpr float kLongestVideo = 60;  ///< Seconds.

/// A panel that only has to be acknowledged.
struct Notice {
    std::string_view caption;
    std::string_view button;
};

constexpr std::array kNotices{
    Notice{"greeting", "BtnGreeting"},       Notice{"message", "BtnMessage"},  Notice{"new room", "BtnOpenRoom"},
    Notice{"locked room", "BtnCloseLocked"}, Notice{"rating", "BtnRateLater"}, Notice{"notice", "Dismiss"},
};

/// Where on a button she puts her finger, the middle first.
constexpr std::array kTries{Vec2(0.5F), Vec2(0.3F), Vec2(0.7F), Vec2(0.3F, 0.7F), Vec2(0.7F, 0.3F)};

/// What she sees there belongs to the button, and so does what her finger would touch.
bool IsOnTop(const SceneObject& button, Vec2 point) {
    const Ref<SceneObject> seen = DrawnElementAt(point);
    const Ref<SceneObject> touched = ElementAt(point);
    // Both are asked because they can differ: a clear element may catch the touch, and a drawn one
    // may let it through. The button's own text or icon counts as the button.
    return seen && seen->IsWithin(button) && touched && touched->IsWithin(button);
}

bool WatchVideo(Pilot& pilot) {
    // Held by reference, so that the conditions below see the video become watched and then
    // disappear; a copy would never change.
    const std::optional<PlayingAd>& video = pilot.Run().GetPlatform().GetAdNetwork().Playing();
    if (!video) {
        return false;
    }
    pilot.Expect([&video] { return !video || video->IsWatched(); }, kLongestVideo, "the end of the video");
    pilot.Shot("video");
    Press(pilot, "Close");
    pilot.Expect([&video] { return !video; }, kReadingTime, "the video to close");
    return true;
}

}  // namespace

std::optional<Vec2> TouchPointOf(const SceneObject& button) {
    const Ref<Button> pressable = button.Get<Button>();
    if (!button.IsActive() || (pressable && !pressable->interactable)) {
        return std::nullopt;
    }
    const std::optional<Box> drawn = DrawnPartOf(button);
    if (!drawn) {
        return std::nullopt;
    }
    // Something may cover the middle only. On a box from x = 100 to 300 the tries fall at 200, 160
    // and 240, then at two points off the middle line.
    for (const Vec2& fractions : kTries) {
        const Vec2 point = drawn->At(fractions);
        if (IsOnTop(button, point)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> FindButton(std::string_view name) {
    for (const Ref<Button>& button : FindAll<Button>()) {
        if (button->Object().name == name) {
            // A button of that name that cannot be pressed is passed over, as another panel may
            // hold a usable one.
            if (const std::optional<Vec2> point = TouchPointOf(button->Object())) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void Press(Pilot& pilot, std::string_view name, float patience) {
    std::optional<Vec2> point;
    const auto standsStill = [&point, name] {
        // Keeps the last point and compares it with the new one, so at least two looks are needed,
        // and a button that vanishes between them starts the count again. A move of 1.5 pixels
        // passes as still, one of 5 does not.
        const std::optional<Vec2> before = std::exchange(point, FindButton(name));
        return before && point && glm::distance(*before, *point) < kStill;
    };
    pilot.Expect(standsStill, patience, fmt::format("{} to be drawn and uncovered", name));
    pilot.Tap(point.value());
}

void PressAway(Pilot& pilot, std::string_view name) {
    for (int presses = 0; presses < kMostPresses; ++presses) {
        Press(pilot, name);
        if (pilot.WaitUntil([name] { return !FindButton(name); }, kRetryPause)) {
            return;
        }
        // A second look half a second later keeps her from tapping again at a button that is slow
        // to leave.
        pilot.Wait(kRetryPause);
        if (!FindButton(name)) {
            return;
        }
    }
    pilot.Fail(fmt::format("{} stays, however often it is pressed", name));
}

bool DismissPanel(Pilot& pilot) {
    if (WatchVideo(pilot)) {
        return true;
    }
    for (const Notice& notice : kNotices) {
        if (FindButton(notice.button)) {
            pilot.Tell(fmt::format("close the {} panel", notice.caption));
            pilot.Wait(kReadingTime);
            pilot.Shot(notice.caption);
            // Another panel may have come in front of it meanwhile.
            if (FindButton(notice.button)) {
                PressAway(pilot, notice.button);
            }
            // Also true when the button was covered or gone after the reading time, so that
            // `DismissPanels` looks at the screen again.
            return true;
        }
    }
    return false;
}

bool IsStopped() {
    return Time::Scale() == 0;
}

void GoingOnAfterPanels(Pilot& pilot, const std::function<void()>& step) {
    for (int panels = 0; panels < kMostPanels; ++panels) {
        try {
            // The scope lies inside the `try`, so it has ended before the panels are dismissed;
            // otherwise the stopped game would interrupt the dismissing as well. `step` may run up
            // to ten times and has to bear being begun again.
            const InterruptScope scope(pilot, IsStopped);
            step();
            return;
        } catch (const Interruption&) {
            DismissPanels(pilot);
        }
    }
    pilot.Fail("panels keep stopping the game");
}

void DismissPanels(Pilot& pilot) {
    for (int panels = 0; panels < kMostPanels; ++panels) {
        // The pause comes before each look, so a panel that opens just after another closes is
        // still caught.
        pilot.Wait(kRetryPause);
        if (!DismissPanel(pilot)) {
            return;
        }
    }
    pilot.Fail("panels keep opening");
}

}  // namespace qh::playtest
