#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"

namespace qh {

class WorldToCanvas;
struct Sprite;

/// The frames of a marker's icon.
using MarkerSprites = std::vector<Asset<Sprite>>;

/// Hands out screen markers for scene objects and takes them back. A component that derives from it describes
/// `allMarkers` and calls `TendMarkers` after every frame.
class MarkerPool {
public:
    /// Marks the object `height` metres above its origin, or refreshes its marker. Empty when the object is.
    Ref<WorldToCanvas> HightlightObject(Ref<SceneObject> object, float height, const MarkerSprites& sprites);
    /// The marker hides after the frame, unless another object takes it first.
    void UnHightlightObject(Ref<SceneObject> object);
    void UnHightlightAll();

    const std::vector<Ref<SceneObject>>& HighlightedObjects() const { return highlightedObjects; }

    std::vector<Ref<WorldToCanvas>> allMarkers;  ///< The first is copied when all are in use.

protected:
    /// Forgets destroyed objects and hides the markers that nobody holds. `trace` logs the state of each.
    void TendMarkers(bool trace = false);

private:
    Ref<WorldToCanvas> FreeMarker();
    bool IsHeld(Ref<WorldToCanvas> marker) const;
    void Forget(size_t index);

    std::vector<Ref<SceneObject>> highlightedObjects;
    std::vector<Ref<WorldToCanvas>> objectsMarkers;  ///< Index for index with `highlightedObjects`.
};

}  // namespace qh
