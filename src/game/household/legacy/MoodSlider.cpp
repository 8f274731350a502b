/*
 * Mirrors `value` into a slider and picks the face for it. Owners write `value` and call `Check`,
 * or give a non-negative `id` so that each physics step does it.
 */
#include "game/household/legacy/MoodSlider.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Slider.h"

namespace qh {

REGISTER_COMPONENT(MoodSlider);

void MoodSlider::Describe(Description<MoodSlider>& mood) {
    mood.Field("sprites", &MoodSlider::sprites)
        .Field("values", &MoodSlider::values)
        .Field("slider", &MoodSlider::slider)
        .Field("image", &MoodSlider::image)
        .Field("value", &MoodSlider::value)
        .Field("id", &MoodSlider::id)
        .Method("Check", &MoodSlider::Check)
        .Method("Set", &MoodSlider::Set)
        .Method("ChangeID", &MoodSlider::ChangeID);
}

void MoodSlider::Created() {
    slider = slider ? slider : Get<Slider>();
    Set();
}

void MoodSlider::PhysicsStep() {
    if (id >= 0) {
        Check();
    }
}

void MoodSlider::Check() {
    // `oldValue` starts at -1, so the first check passes even a value of 0.
    if (slider && !NearlyEqual(value, oldValue)) {
        oldValue = value;
        slider->SetValue(value);
        Set();
    }
}

void MoodSlider::Set() const {
    if (!image || !slider || sprites.empty()) {
        return;
    }
    size_t shown = 0;
    // Thresholds must ascend, as the last one strictly below the value wins. With 0, 0.3 and 0.6,
    // a value of 0.5 shows sprite 1, and 0 falls back to sprite 0.
    for (size_t i = 0; i < std::min(values.size(), sprites.size()); ++i) {
        shown = values[i] < value ? i : shown;
    }
    image->sprite = sprites[shown];
}

void MoodSlider::ChangeID(int newID) {
    id = newID;
    Check();
}

}  // namespace qh
