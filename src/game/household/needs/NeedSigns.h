#pragma once

#include "engine/scene/World.h"
#include "game/household/needs/MarkerPool.h"

namespace qh {

class Need;

/// The marker that a need keeps on the object that would meet it.
class NeedMarker {
public:
    /// Marks the scene's `T`, unless the marker is placed already. Returns whether it was placed just now.
    template <class T>
    bool PlaceOn(float height, const MarkerSprites& sprites) {
        return !target && Place(FindFirst<T>(), height, sprites);
    }

    /// Keeps it on the scene's `T` for as long as it is `due`. Returns whether it was placed just now.
    template <class T>
    bool KeepOn(bool due, float height, const MarkerSprites& sprites) {
        if (!due) {
            Remove();
        }
        return due && PlaceOn<T>(height, sprites);
    }

    /// Returns whether it was placed.
    bool Remove();
    bool IsPlaced() const { return static_cast<bool>(target); }

private:
    bool Place(Ref<Component> found, float height, const MarkerSprites& sprites);

    Ref<SceneObject> target;
};

/// The child "Red" of a need's bar, which shows while the need has run out.
class RedMark {
public:
    void Follow(const Need& need);

private:
    Ref<SceneObject> mark;
};

}  // namespace qh
