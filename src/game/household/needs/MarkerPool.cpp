/*
 * Lends screen markers to scene objects through two parallel lists, in which one index pairs an
 * object with its marker. A marker is held while it is in `objectsMarkers`. Releasing it only
 * drops the pair; `TendMarkers` does the hiding later, so a marker can change hands within a frame
 * without vanishing.
 */
#include "game/household/needs/MarkerPool.h"

#include <algorithm>

#include "engine/data/Copy.h"
#include "engine/data/Lists.h"
#include "engine/scene/Log.h"
#include "game/interface/hud/WorldToCanvas.h"

namespace qh {

Ref<WorldToCanvas> MarkerPool::HightlightObject(Ref<SceneObject> object, float height, const MarkerSprites& sprites) {
    if (!object) {
        return nullptr;
    }
    const size_t index = IndexOf(highlightedObjects, object);
    // A new pair lands at the old size of both lists, so `index` is right for new and known
    // objects alike.
    if (index == highlightedObjects.size()) {
        objectsMarkers.push_back(FreeMarker());
        highlightedObjects.push_back(object);
    }
    const Ref<WorldToCanvas> marker = objectsMarkers[index];
    marker->Object().SetActive(true);
    marker->SetSprites(sprites);
    marker->shift.y = height;
    marker->target = object->GetTransform();
    return marker;
}

void MarkerPool::UnHightlightObject(Ref<SceneObject> object) {
    Forget(IndexOf(highlightedObjects, object));
}

void MarkerPool::UnHightlightAll() {
    highlightedObjects.clear();
    objectsMarkers.clear();
}

void MarkerPool::TendMarkers(bool trace) {
    // Empty entries go first because the loop dereferences every marker.
    std::erase(allMarkers, nullptr);
    for (const Ref<WorldToCanvas>& marker : allMarkers) {
        // Once the pair is dropped the marker is no longer held, so the check below can hide it in
        // the same pass.
        if (!marker->target) {
            Forget(IndexOf(objectsMarkers, marker));
        }
        const bool shown = marker->Object().IsSwitchedOn();
        if (trace) {
            Log::Info("Check {} {}", NameOf(marker), !marker->target);
            Log::Info("Contains {} active {} hiding {}", IsHeld(marker), shown, marker->hiding);
        }
        if (shown && !marker->hiding && !IsHeld(marker)) {
            marker->Hide();
        }
    }
}

Ref<WorldToCanvas> MarkerPool::FreeMarker() {
    // A marker that is still hiding is passed over, even though nobody holds it.
    const auto isFree = [this](Ref<WorldToCanvas> marker) { return marker && !marker->hiding && !IsHeld(marker); };
    if (const auto found = std::ranges::find_if(allMarkers, isFree); found != allMarkers.end()) {
        return *found;
    }
    // At least one marker must be in the list, or `at` throws.
    const Ref<WorldToCanvas> model = allMarkers.at(0);
    const Ref<WorldToCanvas> marker = Copy(model, model->Object().Parent());
    marker->GetTransform().SetLocalScale(Vec3(1));
    allMarkers.push_back(marker);
    return marker;
}

bool MarkerPool::IsHeld(Ref<WorldToCanvas> marker) const {
    return Contains(objectsMarkers, marker);
}

void MarkerPool::Forget(size_t index) {
    // An index past the end means nothing was found and is ignored. Both lists lose the same
    // index, which keeps the pairs aligned.
    if (index < objectsMarkers.size()) {
        const auto offset = static_cast<std::ptrdiff_t>(index);
        highlightedObjects.erase(highlightedObjects.begin() + offset);
        objectsMarkers.erase(objectsMarkers.begin() + offset);
    }
}

}  // namespace qh
