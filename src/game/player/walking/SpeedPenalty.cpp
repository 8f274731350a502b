/*
 * Keeps a list of the dirt spots she touches and a list of outside conditions, and turns them into
 * the walker's speedMult each frame. Trigger events maintain the first list and AddPenaltyProvider
 * fills the second.
 */
#include "game/player/walking/SpeedPenalty.h"

#include "engine/data/Description.h"
#include "engine/data/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/household/objects/Dirty.h"
#include "game/player/walking/FPSCharacterController.h"

namespace qh {
namespace {

constexpr float kSlowed = 0.2F;
constexpr float kDirtAfterEffect = 0.1F;  ///< Seconds.

}  // namespace

REGISTER_COMPONENT(SpeedPenalty);

void SpeedPenalty::Describe(Description<SpeedPenalty>& penalty) {
    penalty.Field("controller", &SpeedPenalty::controller);
}

void SpeedPenalty::Frame() {
    std::erase(dirty, nullptr);
    // Has to precede the calls below, so that no condition is asked after its owner is gone.
    std::erase_if(penalties, [](const Provider& provider) { return !provider.owner; });
    const bool penalised = std::ranges::any_of(penalties, [](const Provider& provider) { return provider.applies(); });
    // Contact refills the timer, which runs down only once the last spot is left. Short gaps
    // between spots therefore don't make her speed flicker.
    timer = dirty.empty() ? std::max(timer - Time::Delta(), 0.0F) : kDirtAfterEffect;
    controller->speedMult = penalised || timer > 0 ? kSlowed : 1;
}

void SpeedPenalty::TriggerEntered(Ref<Collider> other) {
    if (const auto spot = other->Get<Dirty>()) {
        AddOnce(dirty, spot);
    }
}

void SpeedPenalty::TriggerLeft(Ref<Collider> other) {
    std::erase(dirty, other->Get<Dirty>());
}

void SpeedPenalty::AddPenaltyProvider(Provider provider) {
    // For a repeated owner the first condition stays and the new one is dropped.
    if (std::ranges::find(penalties, provider.owner, &Provider::owner) == penalties.end()) {
        penalties.push_back(std::move(provider));
    }
}

}  // namespace qh
