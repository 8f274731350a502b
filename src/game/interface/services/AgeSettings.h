#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// The age gate: asks once for the year of birth, and tells the ad network whether the player is a child.
class AgeSettings : public Component {
public:
    static void Describe(Description<AgeSettings>& gate);

    /// Shows the panel until an age is stored, and reports that age afterwards.
    void Init();
};

}  // namespace qh
