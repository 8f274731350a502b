/*
 * Shared rules for complaints and for the price of her pass-out.
 */
#include "game/household/characters/Moods.h"

#include "game/core/audio/SFXPlayer.h"
#include "game/days/GameController.h"
#include "game/household/needs/Need.h"

namespace qh {
namespace {

constexpr float kSetback = 0.2F;
constexpr float kMoodPerFinedSecond = 0.01F;

}  // namespace

Ref<MyAudioSource> StartComplaining(const Asset<SoundClip>& clip) {
    // Callers get an empty reference after the win and have to cope with it.
    return IsDayWon() ? nullptr : SFXPlayer::Instance().Play(clip, true, true);
}

bool IsDayWon() {
    const Ref<GameController> controller = GameController::Existing();
    // A scene without a controller counts as not won.
    return controller && controller->completed;
}

void SetBack(Ref<Need> need) {
    if (need) {
        need->level -= kSetback;
    }
}

void PayFineInMood(float& fineTime, Need& mood) {
    // Empties the fine as it is read, so it is charged once: 30 seconds cost 0.3.
    mood.level -= std::exchange(fineTime, 0) * kMoodPerFinedSecond;
}

}  // namespace qh
