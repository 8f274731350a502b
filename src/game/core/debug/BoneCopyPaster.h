#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Records the local pose of its object and of all below it, and writes it back.
class BoneCopyPaster : public Component {
public:
    static void Describe(Description<BoneCopyPaster>& bones);

    void Copy();
    void Paste() const;

    std::vector<Ref<Transform>> transforms;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
};

}  // namespace qh
