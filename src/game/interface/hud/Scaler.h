#pragma once

#include "engine/scene/Component.h"

namespace qh {

class Rect;

/// Shrinks and widens an element that fills the screen's width, so that a layout for 16:9 also fits narrower screens.
class Scaler : public Component {
public:
    static void Describe(Description<Scaler>& scaler);

    void Frame() override;

    Ref<Rect> rt;
};

}  // namespace qh
