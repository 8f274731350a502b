#pragma once

#include <cstdint>
#include <string>

#include "engine/services/Platform.h"

namespace qh {

struct SimulationSettings {
    std::string contentDir;
    std::string dataFolder;  ///< A temporary one when empty.
    std::uint64_t seed = 1;
    int width = 1280;                ///< Pixels.
    int height = 720;                ///< Pixels.
    float frameSeconds = 1.0F / 60;  ///< The length of a frame, unless a step says otherwise.
    std::string language = "English";
    bool graphics = false;  ///< An offscreen context, for screenshots.
    SoundOutput sound = SoundOutput::None;
};

}  // namespace qh
