#pragma once

#include "engine/scene/Component.h"

namespace qh {

class SoundSource;

/// Fades its own music in against the game's theme while it is on.
class BoomBox : public Component {
public:
    static void Describe(Description<BoomBox>& box);

    void Frame() override;
    /// The theme outlives the scene, and must not be left silent.
    void Disabled() override { GiveThemeBack(); }

    void SwitchOn();
    void SwitchOff();

    Ref<SoundSource> myTheme;
    Ref<SceneObject> notes;
    bool isOn = false;

private:
    void GiveThemeBack();

    Ref<SoundSource> mainTheme;  ///< Set from the switching on until the theme is back.
    float storedVolume = 0;      ///< The theme's own.
};

}  // namespace qh
