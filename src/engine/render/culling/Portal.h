#pragma once

#include "engine/render/Visual.h"

namespace qh {

/// A rectangle across its object's z axis, through which the `Zone`s on its two sides see each other.
/// It is closed while it is disabled, and while its door is shut.
class Portal : public Visual {
public:
    static void Describe(Description<Portal>& portal);

    void Created() override;
    void Prepare(FrameBuilder& frame) const override;

    Vec2 size{1};
    Vec3 center;
    Ref<Transform> door;  ///< Counts as shut while it is shown in the pose that it was loaded in. May be empty.

private:
    bool IsShut() const;

    Vec3 shutPosition;
    Quat shutRotation = kNoRotation;
};

}  // namespace qh
