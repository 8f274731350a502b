#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/Launch.h"
#include "desktop/simulation/SimulationSettings.h"
#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// The flags that all commands share.
struct Options {
    /// A run of the shipped content; it has graphics only when pictures are wanted.
    SimulationSettings Settings() const;

    std::uint64_t seed = 1;
    float fps = 60;
    PixelSize size{1280, 720};
    std::string language = "English";
    std::string dataFolder;  ///< A temporary one when empty.
    bool idle = false;
    bool recordsSound = false;
    Manner manner;
};

/// The languages that the content has files for, each once.
std::vector<std::string> ShippedLanguages();

}  // namespace qh::playtest
