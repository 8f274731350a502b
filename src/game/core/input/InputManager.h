#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "game/core/StepOrder.h"

namespace qh {

/// The named axes and buttons that controls write and the game reads. Unknown names read as 0 or false, and writes to
/// them are dropped. Button writes become edges after the frame, so every reader of the next one sees the same.
class InputManager : public Component {
public:
    /// A control's hold on one axis. Making it registers the name.
    class Axis {
    public:
        explicit Axis(std::string axisName);

        float Get() const { return Instance().GetAxis(name); }
        void Set(float value) const { Instance().SetAxis(name, value); }
        void Add(float delta) const { Set(Get() + delta); }

        std::string name;
    };

    /// A control's hold on one button. Making it registers the name.
    class Button {
    public:
        explicit Button(std::string buttonName);

        bool Get() const { return Instance().GetButton(name); }
        void Set(bool pressed) const { Instance().SetButton(name, pressed); }

        std::string name;
    };

    static constexpr int kStepOrder = StepOrder::kInputManager;

    static void Describe(Description<InputManager>& manager);
    /// The scene's manager; an empty one is made when there is none.
    static InputManager& Instance();

    void Created() override;
    void AfterFrame() override;

    void AddAxis(std::string_view name);
    /// -1 for an unknown name.
    int GetAxisId(std::string_view name) const;
    float GetAxis(int id) const;
    float GetAxis(std::string_view name) const { return GetAxis(GetAxisId(name)); }
    void SetAxis(std::string_view name, float value);

    void AddButton(std::string_view name);
    /// Takes effect after the frame. Within one frame a press wins over a release.
    void SetButton(std::string_view name, bool pressed);
    bool GetButton(std::string_view name) const { return StateOf(name).held; }
    bool GetButtonDown(std::string_view name) const { return StateOf(name).wentDown; }
    bool GetButtonUp(std::string_view name) const { return StateOf(name).wentUp; }

    /// These ask for the virtual button "Key" + the key's name, not for the keyboard.
    bool GetButton(Key key) const { return StateOf(key).held; }
    bool GetButtonDown(Key key) const { return StateOf(key).wentDown; }
    bool GetButtonUp(Key key) const { return StateOf(key).wentUp; }

    static inline Ref<InputManager> instance;

    std::vector<std::string> axes;
    std::vector<std::string> buttons;
    bool disabled = false;  ///< Writes are ignored; axes and buttons keep what they had.

private:
    struct ButtonState {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
        std::optional<bool> toSet;
    };

    ButtonState StateOf(std::string_view name) const;
    ButtonState StateOf(Key key) const;

    /// Both follow their list of names, and are as long as it from the first write on.
    std::vector<float> values;
    std::vector<ButtonState> buttonsStates;
};

}  // namespace qh
