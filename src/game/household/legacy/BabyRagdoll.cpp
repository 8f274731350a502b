/*
 * Turns a call without arguments into `SetRagdolled(true)`; nothing here sets it back, and
 * `helper` has to be assigned beforehand.
 */
#include "game/household/legacy/BabyRagdoll.h"

#include "engine/data/Description.h"
#include "game/household/baby/RagdollHelper.h"

namespace qh {

REGISTER_COMPONENT(BabyRagdoll);

void BabyRagdoll::Describe(Description<BabyRagdoll>& hook) {
    hook.Field("helper", &BabyRagdoll::helper).Method("Ragdoll", &BabyRagdoll::Ragdoll);
}

void BabyRagdoll::Ragdoll() const {
    helper->SetRagdolled(true);
}

}  // namespace qh
