#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"

namespace qh {

class ScaleAnimation;
struct Sprite;

/// A level that falls with time and has to be kept up: 1 is satisfied, 0 has run out. Nothing stops it from going below
/// 0. It has no frame step of its own; the `TaskManager` advances the needs that have a bar.
class Need : public Component {
public:
    static void Describe(Description<Need>& need);

    virtual void Init() { instantSet = true; }
    /// Falls, or glides to `targetLevel`. A need that has run out does neither.
    virtual void OnUpdate();

    /// At once, up to a level of 1 and with no floor.
    void AddSeconds(float seconds);
    /// With `glide`, the level moves there over the next frames and stays within 0..1.
    void AddSeconds(float seconds, bool glide);
    /// Adds to the level, up to 1.
    void Raise(float amount);
    /// Seconds; negative below 0.
    float RemainingTime() const { return level / speed; }

    std::string description;  ///< The bar is named by the text "scale" + this.
    float speed = 0.015F;     ///< Per second; also what one second is worth to `AddSeconds`.
    float level = 1;
    bool inverted = false;  ///< The bar fills as the level falls.
    bool critical = false;  ///< The day is lost below 0.
    Asset<Sprite> icon;
    bool instantSet = false;   ///< The bar jumps to the level in the next frame rather than sliding.
    Ref<ScaleAnimation> anim;  ///< The pulse of its bar.
    float scaleFrom = 0.99F;   ///< The warning level, below which the bar pulses and markers show.
    float targetLevel = 0;
    bool animate = false;  ///< It is gliding.

protected:
    bool IsLow() const { return level <= scaleFrom; }
    /// One frame's fall, unless it has run out. Returns whether this very step made it run out.
    bool Fall();
    /// One frame's rise while the need is being met.
    void Refill();
};

}  // namespace qh
