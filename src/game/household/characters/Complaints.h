#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Ref.h"

// How the husbands, the guest and the dog make themselves heard. Nobody starts to complain once the day is won.
namespace qh {

struct SoundClip;
class MyAudioSource;

/// The sound repeats until it is stopped.
Ref<MyAudioSource> StartComplaining(const Asset<SoundClip>& clip);

Ref<MyAudioSource> ComplainOnce(const Asset<SoundClip>& clip);

}  // namespace qh
