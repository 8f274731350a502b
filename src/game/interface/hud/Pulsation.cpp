/*
 * Sets the object's scale from a curve, sampled at a timer that runs from 0 to 1.
 */
#include "game/interface/hud/Pulsation.h"

#include <cmath>

#include "engine/data/Description.h"
#include "engine/scene/Time.h"

namespace qh {

REGISTER_COMPONENT(Pulsation);

void Pulsation::Describe(Description<Pulsation>& described) {
    described.Field("pulsation", &Pulsation::pulsation).Field("speed", &Pulsation::speed);
}

void Pulsation::Frame() {
    GetTransform().SetLocalScale(Vec3(pulsation.At(timer)));
    timer += speed * Time::Delta();
    if (timer > 1) {
        // Keeps the surplus, so 1.02 goes on at 0.02 and the rhythm does not drift.
        timer = std::fmod(timer, 1.0F);
    }
}

}  // namespace qh
