#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Sets the ceiling fan spinning.
class PlayCeilingFanAnimation : public Component {
public:
    static void Describe(Description<PlayCeilingFanAnimation>& fan);

    void FirstFrame() override;

    bool TurnFanOn = false;
};

}  // namespace qh
