/*
 * Builds the row of challenge cards, keeps two progress bars up to date and handles the keys that
 * a challenge costs. Init makes the cards, and Frame then rewrites the bars from currentChallenge
 * and currentProgress. Keys come in through the ad and the crystal offers and go out through Play.
 * All three use keysBalance, which Init has to fetch first.
 */
#include "game/days/challenges/Challenges.h"

#include "engine/data/Description.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/days/GameController.h"
#include "game/days/challenges/ChallengeCard.h"
#include "game/days/challenges/ChallengeProgress.h"
#include "game/interface/economy/Wallet.h"
#include "game/interface/services/ads/AdBreak.h"

namespace qh {
namespace {

struct KeyOffer {
    int keys;
    int crystals;
};

constexpr KeyOffer kSmallOffer{.keys = 5, .crystals = 100};
constexpr KeyOffer kLargeOffer{.keys = 10, .crystals = 300};
constexpr int kNumberedCards = 10;

}  // namespace

REGISTER_COMPONENT(Challenges);

void ChallengeReward::Describe(Description<ChallengeReward>& reward) {
    reward.Field("rewardIcon", &ChallengeReward::rewardIcon).Field("rewardAmount", &ChallengeReward::rewardAmount);
}

void Challenges::Describe(Description<Challenges>& challenges) {
    challenges.Field("panel", &Challenges::panel)
        .Field("currentChallenge", &Challenges::currentChallenge)
        .Field("currentProgress", &Challenges::currentProgress)
        .Field("rewards", &Challenges::rewards)
        .Field("cardTemplate", &Challenges::cardTemplate)
        .Field("flags", &Challenges::flags)
        .Field("lblCurrentChallengeNumber", &Challenges::lblCurrentChallengeNumber)
        .Field("currentChallengeProgress", &Challenges::currentChallengeProgress)
        .Field("challengesProgress", &Challenges::challengesProgress)
        .Method("Open", &Challenges::Open)
        .Method("Close", &Challenges::Close)
        .Method("Play", &Challenges::Play)
        .Method("GetKeysForAd", &Challenges::GetKeysForAd)
        .Method("GetKeysForCrystals", &Challenges::GetKeysForCrystals);
}

void Challenges::Init() {
    MonoSingleton::Init();
    keysBalance = Wallet::GetWallet(Wallet::CurrencyType::keys);

    const ChallengeCard& start = AddCard();
    // The start card shows nothing but its picture. Init writes "0" but hides it because the state
    // is Done, and SetReward hides the amount of 0 and switches off the done icon that Init has
    // just switched on.
    start.Init(-1, ChallengeCard::State::Done);
    start.SetReward(flags, 0, false);
    for (int ind = 0; ind < kNumberedCards; ++ind) {
        AddNumberedCard(ind);
    }
    ShowProgress();
    lblCurrentChallengeNumber->text = std::to_string(currentChallenge + 1);
}

void Challenges::Frame() {
    ShowProgress();
}

void Challenges::Play() const {
    GameController& game = GameController::Instance();
    // Both checks come before the key is spent, so pressing again while a scene is loading costs
    // nothing.
    if (!game.IsLoading() && keysBalance->Amount() > 0) {
        keysBalance->Spend(1);
        game.LoadScene("Challenge");
    }
}

void Challenges::GetKeysForAd() {
    // The key is added inside the callback handed to AdBreak, not at the moment of the call.
    AdBreak::Show(AdType::unskipablevideo, {this, [this] { keysBalance->Add(1); }});
}

void Challenges::GetKeysForCrystals(int i) const {
    // An i of 1 gives 10 keys for 300 crystals, while 0 or 2 gives 5 keys for 100. Without enough
    // crystals nothing changes on either side.
    const KeyOffer offer = i == 1 ? kLargeOffer : kSmallOffer;
    if (const Ref<Wallet> crystals = Wallet::Crystals(); crystals->Amount() >= offer.crystals) {
        keysBalance->Add(offer.keys);
        crystals->Spend(offer.crystals);
    }
}

ChallengeCard& Challenges::AddCard() {
    const Ref<ChallengeCard> card = Copy(cardTemplate, cardTemplate->Object().Parent());
    // Switching the copy on here lets the template itself stay hidden. The reference returned
    // below is to the card, not to the vector's element, so it outlasts the vector's growth.
    card->Object().SetActive(true);
    return *challengesCards.emplace_back(card);
}

void Challenges::AddNumberedCard(int ind) {
    using State = ChallengeCard::State;
    // The index counts from 0 and currentChallenge from 1. With currentChallenge at 3, cards 0 and
    // 1 are Done, card 2 is Current and the rest are Usual.
    const bool reached = ind < currentChallenge;
    const State reachedState = ind == currentChallenge - 1 ? State::Current : State::Done;

    const ChallengeCard& card = AddCard();
    card.Init(ind, reached ? reachedState : State::Usual);
    // Cards past the end of rewards keep the picture and amount of the template.
    if (ind < std::ssize(rewards)) {
        card.SetReward(rewards[ind].rewardIcon, rewards[ind].rewardAmount, reached);
    }
}

void Challenges::ShowProgress() const {
    // The bar ends under the middle of a card.
    const float cardsPassed = currentProgress + static_cast<float>(currentChallenge) + 0.5F;
    // The start card counts as a card here. With currentChallenge 3 and currentProgress 0.5,
    // cardsPassed is 4 of 11 cards, or about 0.36. The cards must exist before this runs, or the
    // division is by zero.
    challengesProgress->progress = cardsPassed / static_cast<float>(challengesCards.size());
    currentChallengeProgress->SetFill(currentProgress);
}

}  // namespace qh
