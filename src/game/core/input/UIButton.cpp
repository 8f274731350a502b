/*
 * Passes presses on its element to InputManager as a named button: FirstFrame settles and
 * registers the name, and Down and Up set the state.
 */
#include "game/core/input/UIButton.h"

#include "engine/data/Description.h"
#include "engine/scene/World.h"
#include "game/core/input/InputManager.h"

namespace qh {

REGISTER_COMPONENT(UIButton);

void UIButton::Describe(Description<UIButton>& button) {
    button.Field("key", &UIButton::key)
        .Field("btnName", &UIButton::btnName)
        .Method("Down", &UIButton::Down)
        .Method("Up", &UIButton::Up);
}

void UIButton::FirstFrame() {
    if (btnName.empty()) {
        btnName = KeyName(key);
    }
    InputManager::Instance().AddButton(btnName);
}

void UIButton::Disabled() {
    // Without this release, a button disabled while held would stay down. During teardown the
    // InputManager is left alone.
    if (down && !World::Current().IsTearingDown()) {
        Up();
    }
}

void UIButton::PointerUp(const PointerEvent& /*event*/) {
    Up();
}

void UIButton::Down() {
    down = true;
    InputManager::Instance().SetButton(btnName, true);
}

void UIButton::Up() {
    down = false;
    InputManager::Instance().SetButton(btnName, false);
}

}  // namespace qh
