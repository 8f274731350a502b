/*
 * Draws a share between 0 and 1 as a partly filled picture that eases towards its target and can
 * change colour on the way. `val` is the target; each frame moves `_val` closer to it and passes
 * the result to `ApplyValue`, which draws it. The mirror bar reads the same `val` and draws it
 * without easing.
 */
#include "game/interface/hud/ProgressBar.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/localization/Localizer.h"

namespace qh {
namespace {

constexpr float kRiseRate = 1.5F;  ///< Per second.
constexpr float kFallRate = 3;     ///< Per second.

}  // namespace

REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(SuperPuperProgressBar);

void ProgressBar::Describe(Description<ProgressBar>& bar) {
    bar.Field("minVal", &ProgressBar::minVal)
        .Field("maxVal", &ProgressBar::maxVal)
        .Field("fill", &ProgressBar::fill)
        .Field("val", &ProgressBar::val)
        .Field("lblName", &ProgressBar::lblName)
        .Field("lblProgress", &ProgressBar::lblProgress)
        .Field("icon", &ProgressBar::icon)
        .Field("inverted", &ProgressBar::inverted)
        .Field("colorize", &ProgressBar::colorize)
        .Field("greenLevel", &ProgressBar::greenLevel)
        .Field("yellowLevel", &ProgressBar::yellowLevel)
        .Field("redLevel", &ProgressBar::redLevel)
        .Field("green", &ProgressBar::green)
        .Field("yellow", &ProgressBar::yellow)
        .Field("red", &ProgressBar::red);
}

void ProgressBar::FirstFrame() {
    // A value applied with `setVal` before the first frame stays the start of the slide; with none
    // applied, the bar opens at `val` instead of filling up from 0.
    if (!started) {
        ApplyValue(val, true);
    }
}

void ProgressBar::Frame() {
    // Each step covers a part of the gap that is left, so the slide slows down near its end: at
    // 0.02 s a frame, 3% of the gap when rising and 6% when falling.
    ApplyValue(Lerp(_val, val, (val > _val ? kRiseRate : kFallRate) * Time::Delta()), true);
}

void ProgressBar::ApplyValue(float value, bool setVal) {
    started = true;
    if (setVal) {
        _val = value;
    }
    fill->SetFill(Lerp(minVal, maxVal, value));
    if (colorize) {
        // Inverted, 0.75 gives level 0.25, which the default levels colour halfway between red and
        // yellow.
        fill->color = ColorAt(Saturate(inverted ? 1 - value : value));
    }
}

void ProgressBar::SetName(const std::string& name, const Asset<Sprite>& sprite) const {
    if (lblName) {
        lblName->text = Localizer::GetString("scale" + name, name);
    }
    if (icon && sprite) {
        icon->sprite = sprite;
    }
}

Color ProgressBar::ColorAt(float level) const {
    if (level <= yellowLevel) {
        return Lerp(red, yellow, FractionBetween(redLevel, yellowLevel, level));
    }
    return level <= greenLevel ? Lerp(yellow, green, FractionBetween(yellowLevel, greenLevel, level)) : green;
}

void SuperPuperProgressBar::Describe(Description<SuperPuperProgressBar>& mirror) {
    mirror.Field("pb", &SuperPuperProgressBar::pb).Field("copyFrom", &SuperPuperProgressBar::copyFrom);
}

void SuperPuperProgressBar::Frame() {
    pb->SetFill(copyFrom->val);
}

}  // namespace qh
