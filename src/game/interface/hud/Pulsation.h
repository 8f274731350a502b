#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace qh {

/// Scales its object along a curve, over and over.
class Pulsation : public Component {
public:
    static void Describe(Description<Pulsation>& described);

    void Frame() override;

    Curve pulsation;  ///< Over 0..1.
    float speed = 1;  ///< Rounds per second.

private:
    float timer = 0;
};

}  // namespace qh
