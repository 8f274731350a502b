/*
 * Reads needs off the bars on the screen instead of from the needs' own state. Every query first
 * finds the need's bar by its icon, then reads the label, the fill or the pulse of that bar.
 * Without a drawn icon the numeric queries give none and the pulse query gives false, so callers
 * must handle a need that is not shown.
 */
#include "playtest/skills/NeedBars.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/household/needs/Need.h"
#include "game/household/tasks/TaskManager.h"
#include "game/interface/hud/ProgressBar.h"
#include "game/interface/hud/ScaleAnimation.h"
#include "playtest/skills/Drawn.h"

namespace qh::playtest {
namespace {

constexpr float kMinute = 60;      ///< Seconds.
constexpr float kSettling = 1.5F;  ///< Seconds for which she watches a bar slide.
constexpr float kStill = 0.002F;   ///< Of the bar, in a frame.

/// The bar whose drawn icon shows the need's picture.
Ref<ProgressBar> BarOf(const Ref<Need>& need) {
    const Ref<TaskManager> day = TaskManager::Existing();
    if (!day || !need || !need->icon) {
        return nullptr;
    }
    for (const Ref<ProgressBar>& bar : day->bars) {
        // The match is by picture, so of several bars that show the same one, the first in the
        // list wins. An icon that is not drawn does not match.
        if (bar->icon && bar->icon->sprite == need->icon && IsDrawn(bar->icon->Object())) {
            return bar;
        }
    }
    return nullptr;
}

std::optional<float> SecondsInLabel(const ProgressBar& bar) {
    if (!bar.lblProgress || !IsDrawn(bar.lblProgress->Object())) {
        return std::nullopt;
    }
    int minutes = 0;
    int seconds = 0;
    // Both numbers must parse: "1:05" gives 1 * 60 + 5 = 65 seconds, while a text without a colon
    // gives none and leaves the caller to go by the fill.
    if (std::sscanf(bar.lblProgress->text.c_str(), "%d:%d", &minutes, &seconds) != 2) {
        return std::nullopt;
    }
    return static_cast<float>(minutes) * kMinute + static_cast<float>(seconds);
}

/// The share of the bar that its fill covers, 0 when the fill is not drawn at all.
std::optional<float> ShownLevel(const ProgressBar& bar) {
    if (!bar.fill || !DrawnPartOf(bar.Object())) {
        return std::nullopt;
    }
    const float drawn = IsDrawn(bar.fill->Object()) ? bar.fill->Fill() : bar.minVal;
    // With a range from 0.2 to 0.7, a fill of 0.3 gives (0.3 - 0.2) / 0.5 = 0.2, or 0.8 on an
    // inverted bar.
    const float share = Saturate((drawn - bar.minVal) / (bar.maxVal - bar.minVal));
    return bar.inverted ? 1 - share : share;
}

}  // namespace

std::optional<float> ShownSecondsLeft(const Ref<Need>& need) {
    const Ref<ProgressBar> bar = BarOf(need);
    if (!bar) {
        return std::nullopt;
    }
    if (const std::optional<float> seconds = SecondsInLabel(*bar)) {
        return seconds;
    }
    const std::optional<float> level = ShownLevel(*bar);
    // The speed is taken as the share lost per second, so a level of 0.5 at a speed of 0.01 leaves
    // 50 seconds.
    return level ? std::optional(*level / need->speed) : std::nullopt;
}

std::optional<float> ShownLevel(const Ref<Need>& need) {
    const Ref<ProgressBar> bar = BarOf(need);
    return bar ? ShownLevel(*bar) : std::nullopt;
}

std::optional<float> SettledLevel(Pilot& pilot, const Ref<Need>& need) {
    const Ref<ProgressBar> bar = BarOf(need);
    if (!bar) {
        return std::nullopt;
    }
    std::optional<float> level = ShownLevel(*bar);
    const auto standsStill = [&bar, &level] {
        const std::optional<float> before = std::exchange(level, ShownLevel(*bar));
        return !level || (before && std::abs(*level - *before) < kStill);
    };
    pilot.WaitUntil(standsStill, kSettling);
    return level;
}

bool IsBarPulsing(const Ref<Need>& need) {
    const Ref<ProgressBar> bar = BarOf(need);
    // A bar without the animation counts as not pulsing.
    const Ref<ScaleAnimation> pulse = bar ? bar->Get<ScaleAnimation>() : nullptr;
    return pulse && pulse->IsEnabled();
}

}  // namespace qh::playtest
