/*
 * Turns the object a little each frame, by its speed times the scaled or real time that has
 * passed.
 */
#include "game/core/behaviours/Rotate.h"

#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh::QuvTools {

REGISTER_COMPONENT(Rotate);

void Rotate::Describe(Description<Rotate>& rotate) {
    rotate.Field("speed", &Rotate::speed).Field("unscaledTime", &Rotate::unscaledTime);
}

void Rotate::Frame() {
    // At a speed of 90 about one axis, a delta of 0.5 s gives a turn of 45 degrees.
    const Quat turn = Euler(speed * (unscaledTime ? Time::RealDelta() : Time::Delta()));
    // Multiplying on the right turns about the local axes. Normalizing keeps rounding errors from
    // building up over many frames.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

}  // namespace qh::QuvTools
