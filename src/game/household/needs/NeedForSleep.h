#pragma once

#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// The dog's sleep. The dog switches it on and says whether its carpet is fit to lie on.
class NeedForSleep : public Need {
public:
    static void Describe(Description<NeedForSleep>& sleep);

    void OnUpdate() override;

    bool allRight = true;
    bool active = false;
    bool setMarkers = true;
    MarkerSprites sprites;

private:
    NeedMarker marker;
};

}  // namespace qh
