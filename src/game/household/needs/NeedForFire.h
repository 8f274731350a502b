#pragma once

#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

class Fire;
class Husband1;

/// The warmth of the lounge: it falls, and angers the husband there, while the fire is out.
class NeedForFire : public Need {
public:
    static void Describe(Description<NeedForFire>& warmth);

    void Created() override;
    void OnUpdate() override;

    Ref<Fire> fire;
    Ref<Husband1> husband;
    bool allRight = true;
    bool setMarker = true;
    MarkerSprites sprites;

private:
    void OnTaskStarted();
    void SetAllRight(bool burning);

    NeedMarker firePlaceMarker;
};

}  // namespace qh
