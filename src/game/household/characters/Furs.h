#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qh {

/// The fur on the dog's carpet. It is gone once its last piece is.
class Furs : public Component {
public:
    static void Describe(Description<Furs>& fur);

    void Frame() override;

    std::vector<Ref<SceneObject>> furs;
};

}  // namespace qh
