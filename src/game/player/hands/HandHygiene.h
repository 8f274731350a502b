#pragma once

#include "engine/scene/Ref.h"

namespace qh {

class Collider;
class Item;
class MeshVisual;
class NeedForHygien;

/// How dirty her hands are: it shows on them, rubs off on what she holds, and washes off under running water.
class HandHygiene {
public:
    bool IsDirty() const;
    void Update(Ref<Item> held, MeshVisual& skin);
    /// Dirty hands soil a clean item; a dirty item costs clean hands some hygiene.
    void Touch(const Item& item) const;
    void LetGo();

    Ref<NeedForHygien> hygien;    ///< Empty on a day without that need: the hands then stay clean.
    Ref<Collider> waterCollider;  ///< The running water that she is in.

private:
    void FadeDecal(MeshVisual& skin);

    float dirtyTimer = 0;  ///< Seconds until the held item is soiled again.
    float decalLevel = 0;
};

}  // namespace qh
