/*
 * Publishes sitting down and standing up as named methods, which set one flag.
 */
#include "game/household/characters/DiningChair.h"

#include "engine/data/Description.h"

namespace qh {

REGISTER_COMPONENT(DiningChair);

void DiningChair::Describe(Description<DiningChair>& chair) {
    chair.Method("OnSit", &DiningChair::OnSit).Method("OnStand", &DiningChair::OnStand);
}

}  // namespace qh
