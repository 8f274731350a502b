/*
 * Carries a need's state over to its HUD bar. ShowNeed writes the value, then the time if the bar
 * has a label, and last switches the pulse by level. The need itself holds the pulse animation and
 * the `instantSet` flag, so a call can change the need as well as the bar.
 */
#include "game/household/tasks/NeedDisplay.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/household/needs/Need.h"
#include "game/interface/hud/ProgressBar.h"
#include "game/interface/hud/ScaleAnimation.h"

namespace qh {
namespace {

constexpr int kMinute = 60;             ///< Seconds.
constexpr float kLongestTime = 359999;  ///< Seconds; a need that does not fall has no end.
constexpr float kTintRate = 10;         ///< Per second.
constexpr float kPulseSlack = 0.1F;     ///< Keeps a level that hovers at the warning from flickering.
constexpr float kNearlyFull = 0.99F;

void ShowTimeLeft(const Need& need, Label& label) {
    label.text = TimeLeftText(need.RemainingTime());
    label.color = Lerp(label.color, need.animate ? kGreen : kWhite, kTintRate * Time::Delta());
}

// With scaleFrom 0.3 the pulse starts below 0.3 and stops above 0.4; in between it stays as it
// was. With scaleFrom 0.95 it stops above 0.99 instead of 1.05.
void Pulse(Need& need, SceneObject& bar) {
    if (need.level < need.scaleFrom) {
        need.anim = need.anim ? need.anim : bar.Get<ScaleAnimation>();
        need.anim = need.anim ? need.anim : bar.Add<ScaleAnimation>();
        need.anim->SetEnabled(true);
    } else if (need.anim && need.level > std::min(need.scaleFrom + kPulseSlack, kNearlyFull)) {
        need.anim->SetEnabled(false);
    }
}

}  // namespace

void ShowNeed(Need& need, ProgressBar& bar) {
    bar.val = need.inverted ? 1 - need.level : need.level;
    // Reading the flag also clears it, so one request makes the bar jump once.
    if (std::exchange(need.instantSet, false)) {
        bar.ApplyValue(bar.val, true);
    }
    if (bar.lblProgress) {
        ShowTimeLeft(need, *bar.lblProgress);
    }
    Pulse(need, bar.Object());
}

std::string TimeLeftText(float seconds) {
    // The cap comes before lround, which has no usable result for infinity. Rounding precedes the
    // split, so 59.6 gives "01:00" and never "00:60".
    const auto whole = seconds > 0 ? std::lround(std::min(seconds, kLongestTime)) : 0;
    return fmt::format("{:02}:{:02}", whole / kMinute, whole % kMinute);
}

}  // namespace qh
