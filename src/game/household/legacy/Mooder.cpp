/*
 * Exposes a mood amount and an `Add` that changes nothing.
 */
#include "game/household/legacy/Mooder.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(Mooder);

void Mooder::Describe(Description<Mooder>& mooder) {
    mooder.Field("mood", &Mooder::mood).Method("Add", &Mooder::Add);
}

}  // namespace qh
