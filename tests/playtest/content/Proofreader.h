#pragma once

#include <map>

#include "engine/scene/Ref.h"
#include "playtest/content/Language.h"
#include "playtest/skills/Pilot.h"

namespace qh {
class Label;
class Simulation;
}  // namespace qh

namespace qh::playtest {

/// Reads every label that is shown while it lives, and notes the keys that the game asks for in vain.
class Proofreader {
public:
    Proofreader(Pilot& pilot, const Language& expected, Findings& found);

private:
    /// What a label was like when it was last looked at.
    struct Sighting {
        std::string text;
        Vec3 place{0};
        int looks = 0;       ///< Since its text changed.
        int stillLooks = 0;  ///< Since it moved, too.
    };

    void Look();
    void Read(Label& label) const;
    /// Without what fills the gaps of the notices, which comes from outside the game: an address, the system's words.
    std::string OwnWordsOf(const Label& label) const;

    const Simulation& run;
    const Language& language;
    Findings& findings;
    std::map<const Label*, Sighting> sightings;  ///< Only of shown labels; the keys are never followed.
    int frame = 0;
    InterruptScope everyFrame;
};

}  // namespace qh::playtest
