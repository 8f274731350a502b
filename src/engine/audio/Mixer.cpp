/*
 * Moves each playback along by the frame's time, so what plays and where it stands does not depend
 * on a device. An update first drops what is finished or has lost its source, then advances the
 * rest and passes level and data to their voices, and last lets the device advance. A voice is
 * made at the first update that sounds its playback, so one stopped before that never has any.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Log.h"
#include "engine/services/Platform.h"

namespace qh {
namespace {

/// The device lags behind our clock, so a voice is kept this many seconds past its end.
constexpr double kRingOutSeconds = 0.25;

std::unique_ptr<SoundDevice> OpenDevice(const Platform& platform) {
    const SoundOutput output = platform.GetSoundOutput();
    if (output == SoundOutput::None) {
        return nullptr;
    }
    auto device = output == SoundOutput::Speakers
                      ? SoundDevice::OpenSpeakers()
                      : SoundDevice::OpenRecording(platform.DataFolder() + "/recording.wav");
    if (!device) {
        constexpr std::string_view kWarning = "There is no sound device, so the game runs silent.";
        Log::Warning("{}", kWarning);
        fmt::print(stderr, "warning: {}\n", kWarning);
    }
    return device;
}

// A playback that is over stays over, even if its source is set to loop afterwards.
bool Loops(const Playback& playback) {
    return !playback.isOneShot && playback.source->loop && !playback.IsOver();
}

void Advance(Playback& playback, float seconds) {
    if (std::exchange(playback.isNew, false)) {
        return;
    }
    // Asked before the time is added: past its end the playback would count as over and never
    // wrap.
    const bool loops = Loops(playback);
    playback.position += seconds;
    if (loops) {
        // Keeps the overshoot: 3.9 + 0.2 seconds in a 4-second clip goes on at 0.1.
        playback.position = std::fmod(playback.position, playback.clip->length);
    }
}

}  // namespace

Mixer::Mixer() : device(OpenDevice(Platform::Current())) {}

// Members go in reverse order, so the playbacks and their voices are gone before the device, which
// must outlive them.
Mixer::~Mixer() = default;

void Mixer::StopClipOf(const SoundSource& source) {
    std::erase_if(playbacks, [&source](const Playback& each) { return each.source == &source && !each.isOneShot; });
}

void Mixer::StopAllOf(const SoundSource& source) {
    std::erase_if(playbacks, [&source](const Playback& each) { return each.source == &source; });
}

bool Mixer::IsPlaying(const SoundSource& source) const {
    return std::ranges::any_of(playbacks,
                               [&source](const Playback& each) { return each.source == &source && !each.IsOver(); });
}

float Mixer::PositionOf(const SoundSource& source) const {
    const auto found = std::ranges::find_if(playbacks, [&source](const Playback& each) {
        return each.source == &source && !each.isOneShot && !each.IsOver();
    });
    return found != playbacks.end() ? static_cast<float>(found->position) : 0;
}

void Mixer::Update(float realSeconds) {
    // Has to come first, as the loop below follows every source. A 4-second clip stays until its
    // position passes 4.25, though it counts as over from 4 on.
    std::erase_if(playbacks, [](const Playback& each) {
        return !each.source || each.position > each.clip->length + kRingOutSeconds;
    });
    for (Playback& playback : playbacks) {
        Advance(playback, realSeconds);
        if (device) {
            Sound(playback);
        }
    }
    if (device) {
        device->Advance(realSeconds);
    }
}

void Mixer::Sound(Playback& playback) const {
    const SoundSource& source = *playback.source;
    // The playback's own scale is only kept from going below 0, so a one-shot may be louder than
    // its source.
    float gain = source.mute ? 0 : volume * Saturate(source.volume) * std::max(playback.volume, 0.0F);
    float pan = 0;
    if (source.fadesWithDistance && ears) {
        const Vec3 offset = ears->DirectionToLocal(source.GetTransform().Position() - ears->Position());
        // With distances of 2 and 20, a source 11 metres away is halfway, and the square leaves it
        // a quarter of its gain.
        const float closeness = 1 - FractionBetween(source.nearDistance, source.farDistance, glm::length(offset));
        gain *= closeness * closeness;
        // The sideways part of the direction: 1 straight to the right, 0 straight ahead.
        pan = Normalized(offset).x;
    }
    if (!playback.voice) {
        playback.voice = std::make_shared<Voice>(*playback.clip, playback.position);
    }
    playback.voice->SetLevel(gain, pan);
    playback.voice->Feed(Loops(playback));
}

void Mixer::SetPaused(bool paused) {
    if (device) {
        device->SetPaused(paused);
    }
}

}  // namespace qh
