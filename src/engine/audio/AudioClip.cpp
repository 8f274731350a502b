/*
 * Reads the encoded bytes, then has a temporary decoder measure their length in seconds.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Decoder.h"
#include "engine/data/Assets.h"

namespace qh {

AudioClip AudioClip::Load(const std::string& name) {
    AudioClip clip{.name = name, .encoded = ReadContent(name)};
    clip.length = Decoder(clip).Seconds();
    return clip;
}

}  // namespace qh
