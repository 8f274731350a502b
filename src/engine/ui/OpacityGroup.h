#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Fades its object and all below it.
class OpacityGroup : public Component {
public:
    static void Describe(Description<OpacityGroup>& group);

    float opacity = 1;
    bool touchable = true;  ///< When false, fingers pass through the whole group.
};

}  // namespace qh
