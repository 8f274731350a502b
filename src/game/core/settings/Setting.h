#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// One switch of the settings panel. It stores its own state and reports it through `onStateChanged`.
class Setting : public Component {
public:
    static void Describe(Description<Setting>& setting);

    void FirstFrame() override;

    void Load(bool apply);
    /// Stores and shows the state; reports it too when `apply` is set.
    void Apply(bool apply);
    void Switch();

    std::string settingName;
    bool state = false;
    bool defaultState = false;
    Ref<SceneObject> on;
    Ref<SceneObject> off;
    CallbackList<bool> onStateChanged;

private:
    std::string Key() const { return settingName + "State"; }

    bool loaded = false;
};

}  // namespace qh
