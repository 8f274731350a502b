/*
 * Crossfades two sources by volume alone. `mainTheme` is both the borrowed theme and the sign that
 * it is borrowed: `SwitchOn` sets it, and `Frame` works on the volumes until `GiveThemeBack`
 * clears it.
 */
#include "game/household/objects/BoomBox.h"

#include "engine/audio/SoundSource.h"
#include "engine/data/Description.h"
#include "engine/scene/Time.h"
#include "game/core/audio/MainTheme.h"

namespace qh {
namespace {

constexpr float kFadeRate = 2;  ///< Per second.
constexpr float kInaudible = 0.01F;

}  // namespace

REGISTER_COMPONENT(BoomBox);

void BoomBox::Describe(Description<BoomBox>& box) {
    box.Field("myTheme", &BoomBox::myTheme)
        .Field("notes", &BoomBox::notes)
        .Method("SwitchOn", &BoomBox::SwitchOn)
        .Method("SwitchOff", &BoomBox::SwitchOff);
}

void BoomBox::Frame() {
    if (!mainTheme) {
        return;
    }
    const float fraction = kFadeRate * Time::Delta();
    // Each frame covers a share of the gap that is left: at 0.02 seconds it is 4 percent, so 1
    // falls to 0.96 and then to 0.9216.
    myTheme->volume = Lerp(myTheme->volume, isOn ? 1.0F : 0.0F, fraction);
    mainTheme->volume = Lerp(mainTheme->volume, isOn ? 0.0F : storedVolume, fraction);
    // Such a fade only nears its ends, so within 0.01 of both it is cut short and the exact
    // volumes are set.
    if (!isOn && myTheme->volume < kInaudible && glm::abs(mainTheme->volume - storedVolume) < kInaudible) {
        GiveThemeBack();
    }
}

void BoomBox::SwitchOn() {
    isOn = true;
    notes->SetActive(true);
    // During a fade the theme's volume is not its own.
    if (!mainTheme) {
        mainTheme = MainTheme::instance->Get<SoundSource>();
        storedVolume = mainTheme->volume;
    }
}

void BoomBox::SwitchOff() {
    isOn = false;
    notes->SetActive(false);
}

void BoomBox::GiveThemeBack() {
    if (mainTheme) {
        myTheme->volume = 0;
        mainTheme->volume = storedVolume;
        mainTheme = nullptr;
    }
}

}  // namespace qh
