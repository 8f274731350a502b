/*
 * Shows a greeting and closes it in two stages. `Hide` only triggers the animation; its closing
 * event deactivates the object, and that in turn runs `Disabled`, which lets the game go on.
 */
#include "game/days/tutorials/GreetingPanel.h"

#include "engine/animation/Animator.h"
#include "engine/data/Description.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace qh {
namespace {

constexpr float kHideCoolDown = 1;  ///< Real seconds; outlasts the hide animation.

}  // namespace

REGISTER_COMPONENT(GreetingPanel);

void GreetingPanel::Describe(Description<GreetingPanel>& panel) {
    panel.Base<PausingPanel>()
        .Field("greeting", &GreetingPanel::greeting)
        .Field("image", &GreetingPanel::image)
        .Method("Hide", &GreetingPanel::Hide);
}

void GreetingPanel::Disabled() {
    Log::Error("Hided");
    PausingPanel::Disabled();
}

void GreetingPanel::OnEvent(const AnimationEvent& event) {
    Log::Error("Event {}", event.text);
    if (event.text == "Hided") {
        // Until this event arrives the panel is still active, so whoever waits for its closing
        // also waits for the animation.
        Object().SetActive(false);
    }
}

void GreetingPanel::Show(const std::string& words, const Asset<Sprite>& sprite) {
    Open();
    greeting->text = words;
    if (sprite) {
        image->sprite = sprite;
    }
}

void GreetingPanel::Hide() {
    if (coolDown <= 0) {
        // Starting the cool-down anew keeps a second tap from triggering the animation again.
        coolDown = kHideCoolDown;
        anim->SetTrigger("Hide");
    }
}

}  // namespace qh
