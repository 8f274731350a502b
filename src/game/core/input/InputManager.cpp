/*
 * Keeps the state of axes and buttons in lists that run parallel to their names. An axis write can
 * be read at once, while a button write waits in `toSet` until AfterFrame turns it into held, down
 * and up. A name must be registered before it is written, which the Axis and Button handles do
 * when they are made.
 */
#include "game/core/input/InputManager.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/scene/World.h"

namespace qh {
namespace {

/// -1 for an unknown name.
int IdOf(const std::vector<std::string>& names, std::string_view name) {
    const size_t index = IndexOf(names, name);
    return index < names.size() ? static_cast<int>(index) : -1;
}

// Covers the -1 of an unknown name and also a name that was added after the last write sized the
// list.
template <class T>
T AtOrDefault(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? items[index] : T{};
}

}  // namespace

REGISTER_COMPONENT(InputManager);

InputManager::Axis::Axis(std::string axisName) : name(std::move(axisName)) {
    Instance().AddAxis(name);
}

InputManager::Button::Button(std::string buttonName) : name(std::move(buttonName)) {
    Instance().AddButton(name);
}

void InputManager::Describe(Description<InputManager>& manager) {
    manager.Field("axes", &InputManager::axes)
        .Field("buttons", &InputManager::buttons)
        .Field("disabled", &InputManager::disabled);
}

InputManager& InputManager::Instance() {
    if (!instance) {
        instance = FindFirst<InputManager>();
    }
    // None is made during teardown, so code that runs then should check IsTearingDown before it
    // writes.
    if (!instance && !World::Current().IsTearingDown()) {
        instance = SceneObject::Create("InputManager")->Add<InputManager>();
    }
    return *instance;
}

void InputManager::Created() {
    if (!instance) {
        instance = this;
    } else if (instance != this) {
        // A second manager removes itself, so that writers and readers share one state.
        Destroy(this);
    }
}

void InputManager::AfterFrame() {
    for (ButtonState& state : buttonsStates) {
        // Without a write the button keeps its state. A press gives held and wentDown; a following
        // frame without a write gives held alone. The new state leaves `toSet` empty.
        const bool held = state.toSet.value_or(state.held);
        state = {.held = held, .wentDown = held && !state.held, .wentUp = !held && state.held};
    }
}

void InputManager::AddAxis(std::string_view name) {
    AddOnce(axes, name);
}

int InputManager::GetAxisId(std::string_view name) const {
    return IdOf(axes, name);
}

float InputManager::GetAxis(int id) const {
    return AtOrDefault(values, id);
}

void InputManager::SetAxis(std::string_view name, float value) {
    const int id = GetAxisId(name);
    if (!disabled && id >= 0) {
        values.resize(axes.size());
        values[id] = value;
    }
}

void InputManager::AddButton(std::string_view name) {
    AddOnce(buttons, name);
}

void InputManager::SetButton(std::string_view name, bool pressed) {
    const int index = IdOf(buttons, name);
    if (!disabled && index >= 0) {
        buttonsStates.resize(buttons.size());
        std::optional<bool>& toSet = buttonsStates[index].toSet;
        // True then false, or false then true, both leave true; only a frame with nothing but
        // false releases.
        toSet = toSet.value_or(false) || pressed;
    }
}

InputManager::ButtonState InputManager::StateOf(std::string_view name) const {
    return AtOrDefault(buttonsStates, IdOf(buttons, name));
}

InputManager::ButtonState InputManager::StateOf(Key key) const {
    return StateOf(std::string("Key").append(KeyName(key)));
}

}  // namespace qh
