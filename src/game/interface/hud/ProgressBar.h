#pragma once

#include "engine/data/Assets.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace qh {

class Label;
class Picture;
struct Sprite;

/// A need's bar. Its fill slides to `val`, and falls twice as fast as it rises.
class ProgressBar : public Component {
public:
    static void Describe(Description<ProgressBar>& bar);

    void FirstFrame() override;
    void Frame() override;

    /// Draws the value. With `setVal`, the sliding goes on from there.
    void ApplyValue(float value, bool setVal);
    void SetName(const std::string& name, const Asset<Sprite>& sprite) const;

    float minVal = 0;  ///< The share of the fill that shows a value of 0.
    float maxVal = 1;  ///< The share that shows 1.
    Ref<Picture> fill;
    float val = 0;
    Ref<Label> lblName;
    Ref<Label> lblProgress;  ///< The time left, if the bar shows it.
    Ref<Picture> icon;
    bool inverted = false;  ///< A full bar is bad, and coloured so.
    bool colorize = false;
    float greenLevel = 1;
    float yellowLevel = 0.5F;
    float redLevel = 0;
    Color green = kGreen;
    Color yellow{1, 1, 0, 1};
    Color red = kRed;

private:
    Color ColorAt(float level) const;

    float _val = 0;  ///< The value that is shown now.
    bool started = false;
};

/// A second fill that shows where a bar is sliding to.
class SuperPuperProgressBar : public Component {
public:
    static void Describe(Description<SuperPuperProgressBar>& mirror);

    void Frame() override;

    Ref<Picture> pb;
    Ref<ProgressBar> copyFrom;
};

}  // namespace qh
