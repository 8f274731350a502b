/*
 * Releases a cloud of powder and its sound a short while after the item is used. Use schedules
 * DoUse by name, so the name registered in Describe has to match, and DoUse starts the routine
 * that makes the puff.
 */
#include "game/household/baby/PowderPuff.h"

#include "engine/animation/AnimationClip.h"
#include "engine/data/Copy.h"
#include "engine/data/Description.h"
#include "game/core/audio/SFXLibrary.h"
#include "game/core/audio/SFXPlayer.h"

namespace qh {
namespace {

constexpr float kTippingTime = 0.45F;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(PowderPuff);

void PowderPuff::Describe(Description<PowderPuff>& puff) {
    puff.Field("clip", &PowderPuff::clip)
        .Field("powderParticles", &PowderPuff::powderParticles)
        .Method("Use", &PowderPuff::Use)
        .Method("DoUse", &PowderPuff::DoUse);
}

void PowderPuff::Use() {
    CallLater("DoUse", kTippingTime);
}

void PowderPuff::DoUse() {
    // A call that comes while a puff is still due is dropped.
    if (!use) {
        use = StartRoutine(Puff());
    }
}

Routine PowderPuff::Puff() {
    // Only then has her hand brought the item to where it is seen.
    co_await EndOfFrame();
    Copy(*powderParticles)->SetActive(true);
    SFXPlayer::Instance().Play(SFXLibrary::instance->powder);
}

}  // namespace qh
