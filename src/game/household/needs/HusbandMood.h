#pragma once

#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// The coffee husband's mood: it falls while he is angry and is full while he is calm.
class HusbandMood : public Need {
public:
    static void Describe(Description<HusbandMood>& mood);

    void OnUpdate() override;

    bool husbandAngry = false;
    bool setMarker = true;
    MarkerSprites sprites;

private:
    NeedMarker markerTarget;
};

}  // namespace qh
