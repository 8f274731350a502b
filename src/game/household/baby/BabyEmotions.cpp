/*
 * Decides when and how the baby reacts. Actions set a countdown through ScheduleEmotion, its end
 * calls CheckWish, and the happy flag picks laughing or crying. That flag comes from the wish
 * events, and outside a day from Report as well.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Log.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventNames.h"
#include "game/days/GameState.h"
#include "game/household/baby/Baby.h"
#include "game/household/tasks/TaskManager.h"
#include "game/household/wishes/Wish.h"
#include "game/interface/services/ads/AdBreak.h"
#include "game/interface/services/analytics/Analytics.h"

namespace qh {
namespace {

constexpr int kEmotionsPerVideo = 3;
constexpr float kWrongToyTime = 1;  ///< Seconds that it keeps a toy that it did not wish for.

}  // namespace

bool Baby::ShouldPlayEmotion() const {
    if (!GameState::InDay()) {
        return true;
    }
    const Ref<Wish> wish = TaskManager::Instance().CurrentWish();
    return wish && !wish->done;
}

void Baby::CheckWish() {
    // The counter also runs during a day, where no ad is shown: calls 3, 6 and 9 qualify, and one
    // that falls in a day is skipped, not postponed.
    if (++emotionCounter % kEmotionsPerVideo == 0 && !GameState::InDay()) {
        AdBreak::Show(AdType::skipablevideo, {this, [] { Analytics::SendEvent("BabyAd"); }});
    }
    if (happy) {
        Happy();
    } else {
        Cry();
    }
}

void Baby::Happy() {
    ShowEmotion("Happy", clipHappy);
    happy = false;
}

void Baby::Cry() {
    ShowEmotion("Cry", clipCry);
}

void Baby::Sad() {
    ShowEmotion("Sad", clipSad);
}

void Baby::Talk() {
    audioSource->clip = clipTalk;
    // Only an emotion ends the loop, and between two wishes none follows.
    audioSource->loop = checkWishTimer > 0;
    audioSource->Play();
}

void Baby::OnWishSatisfied() {
    happy = true;
}

void Baby::OnWishUnSatisfied() {
    const Ref<Wish> wish = TaskManager::Instance().CurrentWish();
    Log::Error("WishUnSatisfied {}", wish ? wish->eventName : "");
    if (currToy) {
        // The wrong toy goes after 1 second and the emotion follows at 1.1, replacing the longer
        // times set by PlayWith.
        toyTimer = kWrongToyTime;
        ScheduleEmotion(kWrongToyTime + kReactionTime);
    }
    happy = false;
}

void Baby::ScheduleEmotion(float seconds) {
    // A refusal leaves an earlier countdown running.
    if (ShouldPlayEmotion()) {
        checkWishTimer = seconds;
    }
}

void Baby::ShowEmotion(const std::string& trigger, const Asset<SoundClip>& clip) {
    animator->SetTrigger(trigger);
    // Talk may have left the source looping, so it is stopped before the clip is played.
    audioSource->Stop();
    audioSource->PlayOnTop(clip);
}

void Baby::Report(std::string_view kind, EventValue value, bool pleased) {
    EventManager::Instance().TriggerEvent(Events::kBabyEvent, {kind, std::move(value)});
    if (!GameState::InDay()) {
        happy = pleased;
    }
}

}  // namespace qh
