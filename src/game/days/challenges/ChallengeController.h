#pragma once

#include <vector>

#include "game/core/scene/MonoSingleton.h"

namespace qh {

class Challenge;
class Label;

/// Runs the Challenge scene: draws a challenge, and shows the score and the time. Neither ends it; the player leaves.
class ChallengeController : public MonoSingleton<ChallengeController> {
public:
    static void Describe(Description<ChallengeController>& controller);

    void Init() override;
    void Frame() override;

    int Score() const { return score; }
    void SetScore(int value);

    void Exit() const;

    std::vector<Ref<Challenge>> challenges;
    Ref<Label> lblScore;
    Ref<Label> lblTime;
    float timer = 300;  ///< Seconds.

private:
    int score = 0;
    int shownSeconds = -1;
};

}  // namespace qh
