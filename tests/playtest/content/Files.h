#pragma once

#include <functional>

#include "playtest/content/Findings.h"

namespace qh {
class Simulation;
}

namespace qh::playtest {

/// Decodes every picture, model and sound to its end, and reads every clip and state machine.
void CheckAssets(Findings& findings);

/// Loads the templates that no other file names. All others are loaded with the scene that needs them.
void CheckLoneTemplates(Findings& findings);

/// Loads and runs each scene, and calls `inspect` while it is there.
void CheckScenes(Simulation& run, Findings& findings, const std::function<void()>& inspect);

}  // namespace qh::playtest
