/*
 * Loads the bytes, then has a temporary decoder check them and measure their length.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/Decoder.h"
#include "engine/data/Assets.h"

namespace qh {

SoundClip SoundClip::Load(const std::string& name) {
    SoundClip clip{.name = name, .encoded = ReadContent(name)};
    clip.length = Decoder(clip).Seconds();
    return clip;
}

}  // namespace qh
