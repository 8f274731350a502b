#pragma once

#include "engine/scene/Component.h"

namespace qh {

class SoundSource;
class Label;
class Picture;
class Setting;

/// The settings panel. It sits on an object that is never hidden, and applies every switch at each load of Main.
class Settings : public Component {
public:
    static void Describe(Description<Settings>& described);

    void FirstFrame() override;

    /// Opens or closes the panel.
    void Switch();
    void SetMusicState(bool state);
    void SetSFXState(bool state);
    void SetVibroState(bool state);
    void SetNotificationsState(bool state);
    /// Gives or refuses consent to personalised ads.
    void SetAdsState(bool state);
    /// Stores the next language, and reloads Main in it.
    void SwitchLanguage();

    Ref<SceneObject> panel;
    Ref<SceneObject> closer;
    bool showed = false;
    std::vector<Ref<Setting>> settings;
    Ref<SoundSource> mainTheme;  ///< The `MainTheme`'s, if not set.
    Ref<SceneObject> btnPlus;    ///< For developers; may be missing.
    Ref<SceneObject> btnMinus;
    Ref<Label> lblLanguage;
    Ref<Picture> imgLanguage;

private:
    void ShowDeveloperButtons(bool shown) const;
    void AnswerSwitch() const;

    bool loaded = false;
};

}  // namespace qh
