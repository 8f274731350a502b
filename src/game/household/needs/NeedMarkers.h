#pragma once

#include "game/core/scene/MonoSingleton.h"
#include "game/household/needs/MarkerPool.h"

namespace qh {

/// The markers that low needs put on the objects that would meet them.
class NeedMarkers : public MonoSingleton<NeedMarkers>, public MarkerPool {
public:
    static void Describe(Description<NeedMarkers>& markers);

    void AfterFrame() override { TendMarkers(); }

    /// Unlike a lesson's, these markers do not cling to the edge of the screen.
    Ref<WorldToCanvas> HightlightObject(Ref<SceneObject> object, float height, const MarkerSprites& sprites);
};

}  // namespace qh
