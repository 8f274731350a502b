/*
 * Turns dirt into lost level: at speed 0.015, an amount of 2 costs 0.03.
 */
#include "game/household/needs/NeedForHygien.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(NeedForHygien);

void NeedForHygien::Describe(Description<NeedForHygien>& hygiene) {
    hygiene.Base<Need>().Field("onOverflow", &NeedForHygien::onOverflow);
}

void NeedForHygien::AddDirty(float amount) {
    level -= speed * amount;
    // Landing exactly on 0 does not count; the next dirt does.
    if (level < 0) {
        level = 0;
        onOverflow.Invoke();
    }
}

}  // namespace qh
