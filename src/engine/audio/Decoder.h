#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace qh {

struct SoundClip;

/// Turns a clip into 16-bit samples, a piece at a time. The clip must outlive it.
class Decoder {
public:
    /// Reads only the headers. Throws `LoadError` for anything but mono or stereo Ogg Vorbis with some sound in it.
    explicit Decoder(const SoundClip& clip);
    ~Decoder();

    int Channels() const;
    int SampleRate() const;
    float Seconds() const;

    void Seek(double seconds);
    /// Fills `samples`, channels interleaved, and tells how many it wrote: fewer only at the end of the clip.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    struct Stream;

    std::unique_ptr<Stream> stream;
};

}  // namespace qh
