#include "engine/audio/Voice.h"

#include <AL/al.h>

namespace qh {
namespace {

/// Together the buffers outlast the longest frame, even in stereo.
constexpr std::size_t kSamplesPerBuffer = 16384;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(const SoundClip& clip, double startSeconds) : decoder(clip) {
    if (startSeconds > 0) {
        decoder.Seek(startSeconds);
    }
    alGenSources(1, &source);
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void Voice::SetLevel(float gain, float pan) const {
    // The device's listener stays at the origin and looks along -z. At 30 degrees a sound is all in one speaker.
    constexpr float kWidestOffset = 0.4F;
    alSourcef(source, AL_GAIN, gain);
    alSource3f(source, AL_POSITION, pan * kWidestOffset, 0, -1);
}

void Voice::Feed(bool loop) {
    // Asked first: a source that runs dry after this has only played buffers left, which must not start again.
    const bool wasPlaying = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Queue(buffer, loop);
    }
    while (buffersUsed < buffers.size() && Queue(buffers.at(buffersUsed), loop)) {
        ++buffersUsed;
    }
    if (!wasPlaying && Query(source, AL_BUFFERS_QUEUED) > 0) {
        alSourcePlay(source);
    }
}

bool Voice::Queue(unsigned buffer, bool loop) {
    std::array<std::int16_t, kSamplesPerBuffer> samples{};
    std::size_t count = decoder.Read(samples);
    while (loop && count < samples.size()) {
        decoder.Seek(0);
        const std::size_t more = decoder.Read(std::span(samples).subspan(count));
        if (more == 0) {
            break;
        }
        count += more;
    }
    if (count == 0) {
        return false;
    }
    alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), decoder.SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace qh
