#pragma once

#include <functional>

#include "game/core/scene/MonoSingleton.h"

namespace qh {

class Dirty;
class FPSCharacterController;

/// Slows the walker on floor dirt, and while any of its providers says so.
class SpeedPenalty : public MonoSingleton<SpeedPenalty> {
public:
    /// Counts for as long as its owner lives.
    struct Provider {
        Ref<Referable> owner;
        std::function<bool()> applies;
    };

    static void Describe(Description<SpeedPenalty>& penalty);

    void Frame() override;
    void TriggerEntered(Ref<Collider> other) override;
    void TriggerLeft(Ref<Collider> other) override;

    /// An owner is listed once.
    void AddPenaltyProvider(Provider provider);

    Ref<FPSCharacterController> controller;

private:
    std::vector<Ref<Dirty>> dirty;
    std::vector<Provider> penalties;
    float timer = 0;  ///< Seconds for which the last dirt still slows her.
};

}  // namespace qh
