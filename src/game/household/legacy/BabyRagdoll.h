#pragma once

#include "engine/scene/Component.h"

namespace qh {

class RagdollHelper;

/// Lets a callback list make a figure go limp.
class BabyRagdoll : public Component {
public:
    static void Describe(Description<BabyRagdoll>& hook);

    void Ragdoll() const;

    Ref<RagdollHelper> helper;
};

}  // namespace qh
