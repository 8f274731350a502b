/*
 * Places the finger, its glow and its bubble around a button. `Set` stores the button and the
 * words, and `LayOut` arranges the rest from them, either at once or when the finger is enabled.
 */
#include "game/days/tutorials/Finger.h"

#include "engine/data/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

namespace qh {
namespace {

constexpr Vec2 kGlowMargin{30, 30};  ///< Canvas units added to the button's size.

}  // namespace

REGISTER_COMPONENT(Finger);

void Finger::Describe(Description<Finger>& finger) {
    finger.Field("glow", &Finger::glow)
        .Field("hint", &Finger::hint)
        .Field("hintText", &Finger::hintText)
        .Field("rt", &Finger::rt)
        .Field("k1", &Finger::k1)
        .Field("k2", &Finger::k2);
}

void Finger::Disabled() {
    glow->Object().SetActive(false);
    hint->SetActive(false);
}

void Finger::Set(Ref<Rect> btn, std::string_view words) {
    highlightedButton = btn;
    text = words;
    // The picture moves even while hidden. Without a button it stays where it was, and only the
    // glow goes.
    if (btn) {
        rt->SetWorldPosition(btn->WorldPosition());
    }
    if (Object().IsActive()) {
        LayOut();
    }
}

void Finger::LayOut() const {
    glow->Object().SetActive(static_cast<bool>(highlightedButton));
    hint->SetActive(!text.empty());
    hintText->text = text;
    if (!highlightedButton) {
        return;
    }
    glow->SetWorldPosition(highlightedButton->WorldPosition());
    // A button of 100 by 50 gets a glow of 130 by 80.
    glow->SetSize(highlightedButton->Size() + kGlowMargin);

    Rect& bubble = *hint->Get<Rect>();
    const float s = glm::length(highlightedButton->Size());
    // Starts from the button each time, so that repeated calls do not push the bubble further
    // away. For a button of 30 by 40, `s` is 50, and the default factors shift the bubble by 40 to
    // the left and 40 up.
    bubble.SetWorldPosition(highlightedButton->WorldPosition());
    bubble.SetPosition(bubble.Position() + Vec2(-s, s * k2) * k1);
}

}  // namespace qh
