#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Label;
class Picture;

/// Pays once for each used nappy: a random bonus during a day, otherwise "PampersInTrashbin".
class TrashBin : public Component {
public:
    static void Describe(Description<TrashBin>& bin);

    void OnEnter(Ref<Collider> other);
    void OnExit(Ref<Collider> other) const;

    Ref<Label> lblReward;
    Ref<Picture> imgReward;  ///< The crystal beside it.

private:
    void PayBonus() const;
};

}  // namespace qh
