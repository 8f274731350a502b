/*
 * Decodes Ogg Vorbis straight from the clip's memory, which is wrapped in a stdio stream for the
 * library. The constructor turns away what the other methods could not handle, so they need no
 * checks. Seeking and reading share one position in the stream.
 */
#include "engine/audio/Decoder.h"

#include <bit>
#include <cstdio>

#include <vorbis/vorbisfile.h>

#include "engine/audio/SoundClip.h"
#include "engine/data/LoadError.h"

namespace qh {

struct Decoder::Stream {
    explicit Stream(const SoundClip& clip) {
        // Opened for reading, the memory is never written to.
        std::FILE* bytes = fmemopen(const_cast<char*>(clip.encoded.data()), clip.encoded.size(), "rb");
        if (bytes == nullptr) {
            throw LoadError(clip.name + ": cannot be read");
        }
        if (ov_open_callbacks(bytes, &file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
            // The library takes over the stdio stream only when opening succeeds, and `ov_clear`
            // closes it then. Here it is still ours.
            std::fclose(bytes);
            throw LoadError(clip.name + ": not an Ogg Vorbis sound");
        }
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { ov_clear(&file); }

    OggVorbis_File file{};
};

Decoder::Decoder(const SoundClip& clip) : stream(std::make_unique<Stream>(clip)) {
    // Chained streams may each have their own rate and channels, which a single answer could not
    // describe.
    if (Channels() > 2 || ov_streams(&stream->file) != 1 || Seconds() <= 0) {
        throw LoadError(clip.name + ": a sound must be one mono or stereo stream, and not empty");
    }
}

// Defined here because `unique_ptr` needs the complete `Stream` to delete it.
Decoder::~Decoder() = default;

int Decoder::Channels() const {
    return ov_info(&stream->file, 0)->channels;
}

int Decoder::SampleRate() const {
    return static_cast<int>(ov_info(&stream->file, 0)->rate);
}

float Decoder::Seconds() const {
    return static_cast<float>(ov_time_total(&stream->file, 0));
}

void Decoder::Seek(double seconds) {
    // Counts frames, not single samples: 0.5 seconds at 44100 is frame 22050, in stereo too.
    ov_pcm_seek(&stream->file, static_cast<ogg_int64_t>(seconds * SampleRate()));
}

std::size_t Decoder::Read(std::span<std::int16_t> samples) {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kSigned = 1;

    std::span<std::int16_t> room = samples;
    // One call often gives less than was asked for, so this goes on until the room is full or the
    // library reports the end or an error.
    while (!room.empty()) {
        const long bytes =
            ov_read(&stream->file, reinterpret_cast<char*>(room.data()), static_cast<int>(room.size_bytes()),
                    kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
        if (bytes <= 0) {
            break;
        }
        room = room.subspan(bytes / sizeof(std::int16_t));
    }
    return samples.size() - room.size();
}

}  // namespace qh
