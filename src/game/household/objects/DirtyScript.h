#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

class MeshRenderer;

/// The dirt on an item: it comes from the floor and from dirty hands, and washes off under running water.
class DirtyScript : public Component {
public:
    static void Describe(Description<DirtyScript>& dirt);

    void FirstFrame() override;
    void Frame() override;
    void CollisionBegan(const Collision& collision) override;
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

    void Dirty();
    void Clear();
    /// How much dirt shows, 0..1.
    void SetValue(float value) const;

    std::vector<Ref<MeshRenderer>> meshRenderers;
    CallbackList<> onClear;
    CallbackList<> onDirty;
    bool isClean = false;
    bool canBeClean = true;

private:
    Routine TakeStartingState();

    float dirty = 0;  ///< Also the seconds of washing that it still needs.
    Ref<Collider> waterCollider;
};

}  // namespace qh
