/*
 * Plays sound effects through a pool of voices that grows when all are busy. `Play` rejects a clip
 * that has just started and is still audible, or else picks a voice, starts it and sets the
 * volumes. `players` runs in step with `volumes`, and `justPlayed` with `timers`, so entries must
 * be added and removed in pairs. Switching off mutes the voices without stopping them.
 */
#include "game/core/audio/SFXPlayer.h"

#include "engine/audio/SoundClip.h"
#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/scene/Time.h"
#include "engine/store/Store.h"

namespace qh {
namespace {

constexpr const char* kOffKey = "sfxOffOn";
constexpr float kRepeatGuard = 0.1F;  ///< Seconds.
constexpr float kAudibleShare = 0.1F;
constexpr float kQuietestVolume = 0.01F;

}  // namespace

REGISTER_COMPONENT(SFXPlayer);

void SFXPlayer::Describe(Description<SFXPlayer>& described) {
    described.Method("On", &SFXPlayer::On)
        .Method("Off", &SFXPlayer::Off)
        .Method("Switch", &SFXPlayer::Switch)
        .Method("Stop", &SFXPlayer::Stop)
        .Method("StopAll", &SFXPlayer::StopAll)
        .Method("SetVolume", &SFXPlayer::SetVolume);
}

void SFXPlayer::Init() {
    MonoSingleton::Init();
    Object().KeepAcrossLoads();
    AddVoice();
    // The store holds 1 for off, so a missing key means on.
    if (Store::GetInt(kOffKey, 0) == 1) {
        Off();
    }
}

void SFXPlayer::Frame() {
    for (float& timer : timers) {
        timer -= Time::Delta();
    }
    // All timers start alike, so the oldest run out first.
    const auto expired = std::ranges::count_if(timers, [](float timer) { return timer <= 0; });
    // Both lists lose the same number from the front, which keeps each clip with its timer.
    timers.erase(timers.begin(), timers.begin() + expired);
    justPlayed.erase(justPlayed.begin(), justPlayed.begin() + expired);
}

Ref<MyAudioSource> SFXPlayer::Play(const Asset<SoundClip>& clip, bool repeat, bool samePlayer, float relativeVolume) {
    // An empty or suppressed clip gives a null voice, which callers that use the result must
    // expect. `samePlayer` skips the repeat guard.
    if (!clip || (!samePlayer && IsSuppressed(clip))) {
        return nullptr;
    }
    justPlayed.push_back(clip);
    timers.push_back(kRepeatGuard);

    // With `samePlayer` the first voice that holds the clip is restarted, even in the middle of
    // playing.
    const auto holder = std::ranges::find_if(players, [&clip](const auto& each) { return each->Clip() == clip; });
    const size_t index = samePlayer && holder != players.end() ? holder - players.begin() : FindIdleVoice();
    const Ref<MyAudioSource> voice = players[index];
    voice->SetLoop(repeat);
    voice->SetClip(clip);
    // This starts the playback, so the loop flag and the clip have to be set before it.
    voice->SetTime(0);
    volumes[index] = relativeVolume;
    ApplyVolumes();
    return voice;
}

void SFXPlayer::Stop(const Asset<SoundClip>& clip) {
    // Copies each reference on purpose: `StopAndForget` clears the one it is given, which would
    // otherwise empty the pool.
    for (Ref<MyAudioSource> voice : players) {
        StopAndForget(voice, clip);
    }
}

void SFXPlayer::StopAll() {
    for (const Ref<MyAudioSource>& voice : players) {
        voice->Stop();
    }
}

bool SFXPlayer::IsPlaying(const Asset<SoundClip>& clip) const {
    return std::ranges::any_of(players,
                               [&clip](const auto& each) { return each->Clip() == clip && each->IsPlaying(); });
}

bool SFXPlayer::Switch() {
    SetOn(!isOn);
    return isOn;
}

void SFXPlayer::SetVolume(float value) {
    volume = Saturate(value);
    ApplyVolumes();
}

void SFXPlayer::SetOn(bool on) {
    isOn = on;
    Store::SetInt(kOffKey, on ? 0 : 1);
    ApplyVolumes();
}

void SFXPlayer::ApplyVolumes() const {
    for (size_t voice = 0; voice < players.size(); ++voice) {
        // A volume of 0.5 and a relative volume of 0.8 give 0.4.
        players[voice]->SetVolume(isOn ? volume * volumes[voice] : 0);
    }
}

bool SFXPlayer::IsSuppressed(const Asset<SoundClip>& clip) const {
    const auto holdsItAudibly = [&](const Ref<MyAudioSource>& voice) {
        // Dividing by the overall volume recovers the voice's own share: 0.04 at a volume of 0.5
        // is 0.08, too quiet to block a repeat. The substitute divisor avoids dividing by zero.
        return voice->Clip() == clip && voice->Volume() / (volume > 0 ? volume : kQuietestVolume) > kAudibleShare;
    };
    return Contains(justPlayed, clip) && std::ranges::any_of(players, holdsItAudibly);
}

size_t SFXPlayer::FindIdleVoice() {
    // Starts at the voice found last time and goes round the pool once.
    for (size_t tried = 0; tried < players.size(); ++tried) {
        if (!players[currPlayer]->IsPlaying()) {
            return currPlayer;
        }
        currPlayer = (currPlayer + 1) % players.size();
    }
    // Must be read before the voice is added, when the count is still the index that the new voice
    // will get.
    currPlayer = players.size();
    AddVoice();
    return currPlayer;
}

// Extends both lists together, so that each voice has a relative volume from the start.
void SFXPlayer::AddVoice() {
    players.push_back(SceneObject::Create("Player" + std::to_string(players.size()), Object())->Add<MyAudioSource>());
    volumes.push_back(1);
}

}  // namespace qh
