#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace qh {

class Label;

/// A short message that rises, fades and then hides itself.
class FlyingText : public Component {
public:
    static void Describe(Description<FlyingText>& flying);

    void FirstFrame() override;
    void Frame() override;

    Ref<Label> text;
    Callback<> onDisappear;
    float speed = 100;  ///< Canvas units per second.
    float time = 1;     ///< Its lifetime in seconds.
    float scale = 2;    ///< Scene files may set it; it has no effect.
    Curve alphaCurve;   ///< Over the lifetime, 0..1.

private:
    float timer = 0;
};

}  // namespace qh
