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
    struct Watch {
        Ref<Need> need;
        Ref<Transform> target;
        float prevLevel = 1;  ///< The lowest level since the last flight.
    };

    void OnTaskStarted();
    void StartWatching(Ref<Need> need);
    Routine Fly(int count, Ref<Transform> target);

    std::vector<Watch> watches;
};

}  // namespace qh
