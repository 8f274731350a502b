#pragma once

#include "engine/scene/Component.h"

namespace qh {

class MeshRenderer;

/// The parts of a baby model that the shop's items change.
class BabySettings : public Component {
public:
    static void Describe(Description<BabySettings>& settings);

    Ref<MeshRenderer> body;
    Ref<MeshRenderer> face;
    Ref<MeshRenderer> eyesLeft;
    Ref<MeshRenderer> eyesRight;
    std::vector<Ref<MeshRenderer>> hair;  ///< One for each style.
};

}  // namespace qh
