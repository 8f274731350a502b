#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace qh {

class BabyBottle;
class DiaperUsed;
struct EventData;

/// One game of the Challenge scene: the things that it needs, and how it scores.
class Challenge : public Component {
public:
    static void Describe(Description<Challenge>& challenge);

    virtual Routine Job();

    std::vector<Ref<SceneObject>> toInstantiate;
};

/// Scores each bottle that is made ready, once.
class BottlesChalenge : public Challenge {
public:
    void Destroyed() override;
    Routine Job() override;

private:
    void OnBottleReady(std::string_view name, const EventData& data);

    std::vector<Ref<BabyBottle>> counted;
};

/// Scores each used nappy that lands in one of the challenge's bins, once.
class DiapersChallenge : public Challenge {
public:
    void Destroyed() override;
    Routine Job() override;

private:
    void OnBinned(std::string_view name, const EventData& data);

    std::vector<Ref<DiaperUsed>> counted;
};

/// Gives a `TrashBin` its points.
class ChallengeBin : public Component {
public:
    static void Describe(Description<ChallengeBin>& bin);

    int score = 0;
};

}  // namespace qh
