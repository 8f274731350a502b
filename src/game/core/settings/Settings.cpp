/*
 * Carries the player's choices to music, sound effects, vibration, notifications and ad consent,
 * and runs the panel that shows them. At the start `FirstFrame` makes each `Setting` load and
 * report its stored state; later a tap reports through the same path. The `loaded` flag tells the
 * two apart, so that only a tap is answered with a click. A language change goes another way,
 * through the store and a reload of the scene.
 */
#include "game/core/settings/Settings.h"

#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/data/Scenes.h"
#include "engine/scene/Log.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/audio/ButtonSound.h"
#include "game/core/audio/MainTheme.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/Haptic.h"
#include "game/core/settings/Setting.h"
#include "game/days/GameController.h"
#include "game/interface/services/NotificationManager.h"
#include "game/interface/services/TrueOrFalse.h"

namespace qh {
namespace {

constexpr float kMusicVolume = 0.5F;
constexpr int kMainSceneIndex = 2;

// The consent can be set before the ad network is ready, so this waits for it across frames. One
// answer drives two opposite flags: consent `true` gives do-not-sell `false` and user consent
// `true`.
Routine TellAdNetwork(bool consent) {
    Log::Error("Wait for sdk");
    co_await Until([] { return Platform::Current().GetAdNetwork().IsInitialized(); });
    Log::Error("Set settings {}", TrueOrFalse(consent));
    AdNetwork& network = Platform::Current().GetAdNetwork();
    network.SetDoNotSell(!consent);
    network.SetUserConsent(consent);
}

}  // namespace

REGISTER_COMPONENT(Settings);

void Settings::Describe(Description<Settings>& described) {
    described.Field("panel", &Settings::panel)
        .Field("closer", &Settings::closer)
        .Field("showed", &Settings::showed)
        .Field("settings", &Settings::settings)
        .Field("mainTheme", &Settings::mainTheme)
        .Field("btnPlus", &Settings::btnPlus)
        .Field("btnMinus", &Settings::btnMinus)
        .Field("lblLanguage", &Settings::lblLanguage)
        .Field("imgLanguage", &Settings::imgLanguage)
        .Method("Switch", &Settings::Switch)
        .Method("SetMusicState", &Settings::SetMusicState)
        .Method("SetSFXState", &Settings::SetSFXState)
        .Method("SetVibroState", &Settings::SetVibroState)
        .Method("SetNotificationsState", &Settings::SetNotificationsState)
        .Method("SetAdsState", &Settings::SetAdsState)
        .Method("SwitchLanguage", &Settings::SwitchLanguage);
}

void Settings::FirstFrame() {
    // In developer mode the buttons stay as the scene has them until the first `Switch`, and from
    // then on follow the panel.
    if (!GameController::Instance().developerMode) {
        ShowDeveloperButtons(false);
    }
    for (const Ref<Setting>& setting : settings) {
        // `true` makes the switch report its state even though nobody touched it, so that the
        // listeners start from the stored choice.
        setting->Load(true);
    }
    // If the table has no "languageName", the label shows the selected language's identifier
    // instead.
    lblLanguage->text = Localizer::GetString("languageName", Localizer::SelectedLanguage());
    imgLanguage->sprite = Localizer::GetLanguageIcon();
    // Set last, so that the reports from the loop above make no click.
    loaded = true;
}

void Settings::Switch() {
    showed = !showed;
    panel->SetActive(showed);
    closer->SetActive(showed);
    PlayClickFeedback();
    if (GameController::Instance().developerMode) {
        ShowDeveloperButtons(showed);
    }
}

void Settings::SetMusicState(bool state) {
    // The source is looked up on demand and then kept. Without a theme the volume is left alone,
    // and the next call tries again.
    if (!mainTheme && MainTheme::instance) {
        mainTheme = MainTheme::instance->Get<SoundSource>();
    }
    if (mainTheme) {
        // Full music volume is 0.5, not 1 as for the sound effects.
        mainTheme->volume = state ? kMusicVolume : 0;
    }
    AnswerSwitch();
}

void Settings::SetSFXState(bool state) {
    SFXPlayer::Instance().SetVolume(state ? 1 : 0);
    AnswerSwitch();
}

void Settings::SetVibroState(bool state) {
    Haptic::Instance().SetState(state);
    AnswerSwitch();
}

void Settings::SetNotificationsState(bool state) {
    NotificationManager::Instance().SetNotificationsState(state);
    AnswerSwitch();
}

void Settings::SetAdsState(bool state) {
    Log::Error("Set gdpr {}", TrueOrFalse(state));
    // An earlier answer that is still waiting must not overtake this one.
    StopRoutines();
    StartRoutine(TellAdNetwork(state));
    AnswerSwitch();
}

void Settings::SwitchLanguage() {
    try {
        Log::Error("{} {}", Localizer::GetLanguages().size(), Localizer::Language());
        const std::string next = Localizer::NextLanguage();
        if (!next.empty()) {
            Scenes::Current().Load(kMainSceneIndex);
            // The texts change only when `GameController::Init` builds the table anew from this
            // stored choice.
            Localizer::SelectLanguage(next);
        }
    } catch (const std::exception& error) {
        Log::Error("Error: {}", error.what());
    }
}

void Settings::ShowDeveloperButtons(bool shown) const {
    for (const Ref<SceneObject>& button : {btnPlus, btnMinus}) {
        if (button) {
            button->SetActive(shown);
        }
    }
}

void Settings::AnswerSwitch() const {
    if (loaded) {
        PlayClickFeedback();
    }
}

}  // namespace qh
