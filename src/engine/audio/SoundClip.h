#pragma once

#include <string>

namespace qh {

/// An Ogg Vorbis sound such as "sounds/door.ogg". It stays compressed, and is decoded only while it is heard.
struct SoundClip {
    static SoundClip Load(const std::string& name);

    std::string name;
    std::string encoded;
    float length = 0;  ///< Seconds.
};

}  // namespace qh
