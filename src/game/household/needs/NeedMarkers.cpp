/*
 * Puts the shared marker pool at the needs' disposal, with edge sticking turned off on each marker
 * handed out.
 */
#include "game/household/needs/NeedMarkers.h"

#include "engine/data/Description.h"
#include "game/interface/hud/WorldToCanvas.h"

namespace qh {

REGISTER_COMPONENT(NeedMarkers);

void NeedMarkers::Describe(Description<NeedMarkers>& markers) {
    markers.Field("allMarkers", &NeedMarkers::allMarkers).Method("UnHightlightAll", &NeedMarkers::UnHightlightAll);
}

Ref<WorldToCanvas> NeedMarkers::HightlightObject(Ref<SceneObject> object, float height, const MarkerSprites& sprites) {
    // The base name is needed here: unqualified, the call would come back to this method without
    // end.
    const Ref<WorldToCanvas> marker = MarkerPool::HightlightObject(object, height, sprites);
    if (marker) {
        marker->stickToEdge = false;
    }
    return marker;
}

}  // namespace qh
