#include "game/interface/hud/Pulsation.h"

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
    while (timer > 1) {
        timer -= 1;
    }
}

}  // namespace qh
