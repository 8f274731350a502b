/*
 * Plays the shared library's button clip through the shared player, so both must exist by the
 * first click. `samePlayer` lets a quick second press restart the voice that holds the clip
 * instead of being suppressed.
 */
#include "game/core/audio/ButtonSound.h"

#include "engine/data/Description.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/core/settings/Haptic.h"

namespace qh {
namespace {

void PlayClick() {
    SFXPlayer::Instance().Play(SFXLibrary::instance->buttonClip, /*repeat=*/false, /*samePlayer=*/true);
}

}  // namespace

REGISTER_COMPONENT(ButtonSound);

void ButtonSound::Describe(Description<ButtonSound>& sound) {
    sound.Method("Play", &ButtonSound::Play);
}

void ButtonSound::Play() const {
    PlayClick();
}

void PlayClickFeedback() {
    PlayClick();
    Haptic::Instance().Play(HapticPattern::MediumImpact);
}

}  // namespace qh
