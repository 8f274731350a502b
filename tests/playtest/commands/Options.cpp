/*
 * Turns the shared flags into the settings of a run, and asks the content for its languages.
 */
#include "playtest/commands/Options.h"

#include "desktop/simulation/Simulation.h"
#include "engine/data/Lists.h"
#include "game/core/localization/Localizer.h"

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

std::vector<std::string> ShippedLanguages() {
    // Never stepped, but it has to live while the Localizer is asked about its content.
    const Simulation run({.contentDir = FindContentFolder()});
    std::vector<std::string> languages;
    for (const std::string& language : Localizer::GetLanguages()) {
        AddOnce(languages, language);
    }
    return languages;
}

}  // namespace qh::playtest
