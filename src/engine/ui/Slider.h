#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

class Picture;
class Rect;

/// A value of 0..1 that a finger sets along its element's box: a slider, a scroll bar or, untouchable, a gauge.
class Slider : public Component {
public:
    static void Describe(Description<Slider>& slider);

    void Created() override;
    void PointerDown(const PointerEvent& event) override;
    void PointerDragged(const PointerEvent& event) override;

    float Value() const { return value; }
    void SetValue(float newValue);

    Ref<Picture> fill;  ///< Filled as far as the value.
    Ref<Rect> handle;   ///< Anchored at the value.
    bool vertical = false;
    bool interactable = true;
    CallbackList<float> onChanged;

private:
    void ShowValue() const;

    float value = 0;
};

}  // namespace qh
