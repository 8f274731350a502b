#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Points an off-screen indicator at a target for a few seconds.
class TimedTargetTest : public Component {
public:
    static void Describe(Description<TimedTargetTest>& test);

    void Test() const;

    Ref<Transform> target;
    Ref<SceneObject> indicatorTemplate;
};

}  // namespace qh
