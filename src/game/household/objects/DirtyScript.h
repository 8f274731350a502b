#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

class MeshVisual;

/// The dirt on an item. The floor and dirty hands put it there; holding the item under the tap takes it off.
class DirtyScript : public Component {
public:
    static void Describe(Description<DirtyScript>& dirt);

    void FirstFrame() override { StartRoutine(TakeStartingState()); }
    void Frame() override;
    void CollisionBegan(const Collision& collision) override;
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

    void Dirty();
    void Clear();
    /// Shows that much dirt, 0..1.
    void SetValue(float value) const;
    static void MessMaterial(MeshVisual& renderer, float value);

    std::vector<Ref<MeshVisual>> meshRenderers;
    CallbackList<> onClear;
    CallbackList<> onDirty;
    bool isClean = false;
    bool canBeClean = true;

private:
    Routine TakeStartingState();

    float dirty = 0;  ///< 1 when dirtied; washing takes it down.
    Ref<Collider> waterCollider;
};

/// What cannot get dirty counts as clean.
inline bool IsClean(const Ref<DirtyScript>& dirt) {
    return !dirt || dirt->isClean;
}

}  // namespace qh
