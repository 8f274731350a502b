#pragma once

#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// The guest's mood. The guest moves the level; the need only marks what he wants.
class GuestMood : public Need {
public:
    static void Describe(Description<GuestMood>& mood);

    void OnUpdate() override;

    bool setMarkers = true;
    MarkerSprites sprites1;  ///< For the dinner guest's dish.
    MarkerSprites sprites2;  ///< For the chair beside the chat guest.

private:
    NeedMarker marker;
};

}  // namespace qh
