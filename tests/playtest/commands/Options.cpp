#include "playtest/commands/Options.h"

namespace qh::playtest {

SimulationSettings Options::Settings() const {
    return {
        .contentDir = FindContentFolder(),
        .dataFolder = dataFolder,
        .seed = seed,
        .width = size.width,
        .height = size.height,
        .frameSeconds = 1 / fps,
        .language = language,
        .graphics = !manner.shotFolder.empty(),
        .sound = recordsSound ? SoundOutput::Recording : SoundOutput::None,
    };
}

}  // namespace qh::playtest
