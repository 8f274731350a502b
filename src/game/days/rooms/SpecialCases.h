#pragma once

#include "engine/scene/Component.h"

namespace qh {

/// Shows in the open house what the days so far have introduced.
class SpecialCases : public Component {
public:
    static void Describe(Description<SpecialCases>& cases);

    void FirstFrame() override;

    Ref<SceneObject> food;
    Ref<SceneObject> husband;
    Ref<SceneObject> dog;
    Ref<SceneObject> dogFood;
    Ref<SceneObject> guest;

private:
    Routine ShowIntroduced();
};

}  // namespace qh
