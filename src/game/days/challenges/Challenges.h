#pragma once

#include <vector>

#include "engine/data/Assets.h"
#include "game/core/scene/MonoSingleton.h"

namespace qh {

class ChallengeCard;
class ChallengeProgress;
class Label;
class Picture;
class Wallet;
struct Sprite;

/// What one card of the row shows.
struct ChallengeReward {
    static void Describe(Description<ChallengeReward>& reward);

    Asset<Sprite> rewardIcon;
    int rewardAmount = 0;
};

/// The open house's side of the challenges: their panel, and the keys that one costs.
class Challenges : public MonoSingleton<Challenges> {
public:
    static void Describe(Description<Challenges>& challenges);

    void Init() override;
    void Frame() override;

    void Open() const { panel->SetActive(true); }
    void Close() const { panel->SetActive(false); }

    /// Spends a key and loads the Challenge scene.
    void Play() const;
    void GetKeysForAd();

    /// Offer 1 is the large one; any other number buys the small one.
    void GetKeysForCrystals(int i) const;

    Ref<SceneObject> panel;
    int currentChallenge = 0;   ///< From 1; 0 for none yet.
    float currentProgress = 0;  ///< Within the current challenge, 0..1.
    std::vector<ChallengeReward> rewards;
    Ref<ChallengeCard> cardTemplate;
    Asset<Sprite> flags;  ///< The start card's picture.
    Ref<Label> lblCurrentChallengeNumber;
    Ref<Picture> currentChallengeProgress;
    Ref<ChallengeProgress> challengesProgress;

private:
    ChallengeCard& AddCard();
    void AddNumberedCard(int ind);
    void ShowProgress() const;

    Ref<Wallet> keysBalance;
    std::vector<Ref<ChallengeCard>> challengesCards;
};

}  // namespace qh
