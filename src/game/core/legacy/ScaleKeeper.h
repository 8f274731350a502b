#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Remembers a world scale, to be given back after its object has changed parents.
class ScaleKeeper : public Component {
public:
    static void Describe(Description<ScaleKeeper>& keeper);

    void Created() override;
    void RestoreScale() { GetTransform().SetWorldScale(scale); }

    Vec3 scale{0};  ///< The object's own at creation, when not set.
};

}  // namespace qh
