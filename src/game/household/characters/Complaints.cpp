/*
 * Plays complaint sounds, either repeating or once, unless the day is already won. In that case
 * both functions return null, so callers have to expect an empty source.
 */
#include "game/household/characters/Complaints.h"

#include "game/core/audio/SFXPlayer.h"
#include "game/days/GameController.h"

namespace qh {
namespace {

bool IsDayWon() {
    const Ref<GameController> controller = GameController::Existing();
    // Without a controller the day counts as not won.
    return controller && controller->completed;
}

}  // namespace

Ref<MyAudioSource> StartComplaining(const Asset<SoundClip>& clip) {
    return IsDayWon() ? nullptr : SFXPlayer::Instance().Play(clip, /*repeat=*/true, /*samePlayer=*/true);
}

Ref<MyAudioSource> ComplainOnce(const Asset<SoundClip>& clip) {
    return IsDayWon() ? nullptr : SFXPlayer::Instance().Play(clip);
}

}  // namespace qh
