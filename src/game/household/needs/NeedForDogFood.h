#pragma once

#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// The dog's hunger. The dog switches it on and says whether its dish is full.
class NeedForDogFood : public Need {
public:
    static void Describe(Description<NeedForDogFood>& food);

    void OnUpdate() override;

    bool active = false;
    bool foodIsHere = true;
    bool setMarkers = true;
    MarkerSprites sprites;

private:
    NeedMarker marker;
};

}  // namespace qh
