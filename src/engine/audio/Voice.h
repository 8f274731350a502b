#pragma once

#include <array>

#include "engine/audio/Decoder.h"

namespace qh {

/// One clip streaming to the sound device, decoded a little ahead of what is heard. The clip must outlive it.
class Voice {
public:
    Voice(const SoundClip& clip, double startSeconds);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// `pan` runs from -1 (left) to 1 (right), and moves mono clips only.
    void SetLevel(float gain, float pan) const;
    /// Tops the stream up and keeps it playing.
    void Feed(bool loop);

private:
    bool Queue(unsigned buffer, bool loop);

    Decoder decoder;
    unsigned source = 0;
    std::array<unsigned, 4> buffers{};
    std::size_t buffersUsed = 0;
};

}  // namespace qh
