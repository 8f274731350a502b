#pragma once

#include "engine/data/CallbackList.h"
#include "game/household/needs/Need.h"
#include "game/household/needs/NeedSigns.h"

namespace qh {

/// Her need for the toilet. When it runs out she leaves a puddle, and it starts again from a little over half.
class NeedForPee : public Need {
public:
    static void Describe(Description<NeedForPee>& toilet);

    void OnUpdate() override;

    bool onToilet = false;
    CallbackList<> onOverflow;  ///< The level has been reset by then.
    Ref<SceneObject> puddleTemplate;
    bool setMarkers = true;
    MarkerSprites sprites;

private:
    void Overflow();

    NeedMarker marker;
};

}  // namespace qh
