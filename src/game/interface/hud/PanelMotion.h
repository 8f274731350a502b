#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace qh {

/// Pops a panel in when it is shown and out when it is hidden, in real time. What pops out is a lifeless copy, so
/// that the code may simply hide the panel and rely on its being gone. Its object is a canvas with an `OpacityGroup`.
class PanelMotion : public Component {
public:
    static void Describe(Description<PanelMotion>& motion);

    void Enabled() override;
    void Disabled() override;

    Ref<SceneObject> card;

private:
    void LeaveAfterimage() const;

    int64_t shownInFrame = 0;
};

}  // namespace qh
