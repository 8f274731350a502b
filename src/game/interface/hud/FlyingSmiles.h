#pragma once

#include "game/core/scene/MonoSingleton.h"

namespace qh {

class FlyingCoin;
class Need;

/// Sends a smile to a need's bar for each tenth by which she refills it.
class FlyingSmiles : public MonoSingleton<FlyingSmiles> {
public:
    static void Describe(Description<FlyingSmiles>& smiles);

    void Init() override;
    void Frame() override;

    void Run(int count, Ref<Transform> target);

    Ref<FlyingCoin> coinTemplate;

private:
    void OnTaskStarted();
    void StartWatching(Ref<Need> need);
    Routine Fly(int count, Ref<Transform> target);

    /// The three lists go index for index.
    std::vector<Ref<Need>> needs;
    std::vector<float> prevLevels;  ///< The lowest level since the last flight.
    std::vector<Ref<Transform>> targets;
};

}  // namespace qh
