#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Ref.h"

/// What the husbands, the guest and the dog have in common.
namespace qh {

struct SoundClip;
class MyAudioSource;
class Need;

/// Starts a sound that repeats until it is stopped. Nobody starts to complain once the day is won.
Ref<MyAudioSource> StartComplaining(const Asset<SoundClip>& clip);
bool IsDayWon();

/// What her pass-out costs a need that is already unmet. A day may lack the need.
void SetBack(Ref<Need> need);
/// Takes the seconds of a penalty that no timer could pay out of a mood.
void PayFineInMood(float& fineTime, Need& mood);

}  // namespace qh
