#pragma once

#include "engine/data/CallbackList.h"
#include "engine/scene/Component.h"

namespace qh {

/// Runs one callback list when the primary pointer goes down in a region of the screen, and one when it goes up.
class OnMouseEvents : public Component {
public:
    static void Describe(Description<OnMouseEvents>& events);

    void Frame() override;

    CallbackList<> onMouseDown;
    CallbackList<> onMouseUp;
    Vec4 region;  ///< x0, y0, x1, y1 as fractions of the screen.
};

}  // namespace qh
