#pragma once

#include "engine/data/CallbackList.h"
#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// Her energy, which coffee restores. When it runs out the `Blinker` closes her eyes.
class MomPep : public Need {
public:
    static void Describe(Description<MomPep>& energy);

    void OnUpdate() override;
    void AddEnergy(float amount);

    CallbackList<> onOverflow;
    float timer = 0;  ///< Seconds until it starts to fall.
    bool setMarkers = true;
    MarkerSprites sprites;

private:
    NeedMarker marker;
};

}  // namespace qh
