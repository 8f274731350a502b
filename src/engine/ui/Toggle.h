#pragma once

#include "engine/ui/Button.h"

namespace qh {

/// A button that is on or off, and flips with each click.
class Toggle : public Button {
public:
    static void Describe(Description<Toggle>& toggle);

    void Created() override;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    Ref<SceneObject> mark;  ///< Shown while it is on.
    CallbackList<bool> onChanged;

protected:
    void Clicked() override;

private:
    void ShowState() const;

    bool isOn = false;
};

}  // namespace qh
