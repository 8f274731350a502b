/*
 * Follows the challenges from buying keys to scoring and back to the open house. Since a challenge
 * is drawn by chance, the scoring tests call Draw, which spends keys until the scene holds the
 * object type they need. They then act with the player's own hands, read the Score label, and
 * repeat the scoring event by hand to show that one object counts once. Leaving must give back a
 * home from which an ordinary day can start.
 */
#include "MainFixture.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/core/events/EventManager.h"
#include "game/days/challenges/ChallengeCard.h"
#include "game/days/challenges/ChallengeController.h"
#include "game/household/baby/DiaperUsed.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/TrashBin.h"

namespace qh {
namespace {

class ChallengesTest : public MainFixture {
protected:
    static int Keys() { return Wallet::GetWallet(Wallet::CurrencyType::keys)->Amount(); }

    /// Plays challenges until the one with a `T` is drawn.
    template <class T>
    void Draw() {
        // Each draw costs one key, so the stored 20 bound the loop below. They are stored ahead of
        // the launch so that the game starts with them.
        Store::SetString("Wallet_keys_", "20");
        Launch();
        while (Keys() > 0) {
            Tap("BtnChallenges");
            Tap("BtnPlayChallenge");
            AwaitReload();
            if (FindFirst<T>()) {
                return;
            }
            Tap("BtnLeaveChallenge");
        }
        FAIL() << "It was never drawn.";
    }

    // StartDay goes through the home's own buttons and waits for a reload, so it fails if leaving
    // did not bring the home back.
    void ExpectAWorkingOpenHouseOnLeaving() {
        Tap("BtnLeaveChallenge");
        StartDay();
        EXPECT_TRUE(Shown("GameplayPanel"));
    }
};

TEST_F(ChallengesTest, KeysCostCrystalsAndOneChallengeCostsOneKey) {
    Store::SetString("Wallet_keys_", "0");
    // One crystal short of the 400 that both packs cost together. The five keys can be paid for,
    // and the ten are refused until the missing crystal is added.
    Store::SetString("Wallet_crystals_", "399");
    Launch();
    Tap("BtnChallenges");
    Tap("BtnPlayChallenge");
    EXPECT_FALSE(Controller().IsLoading());

    Tap("BtnBuy5Keys");
    Tap("BtnBuy10Keys");
    EXPECT_EQ(Keys(), 5);
    Wallet::Crystals()->Add(1);
    Tap("BtnBuy10Keys");
    EXPECT_EQ(Crystals(), 0);

    Tap("BtnPlayChallenge");
    // Invoked directly, with no settling time, while the first press is already loading. It must
    // not take a second key: 15 - 1 = 14.
    run.Get<Button>("BtnPlayChallenge")->onClick.Invoke();
    AwaitReload();
    EXPECT_EQ(Keys(), 14);
    EXPECT_EQ(Text("TimeLeft"), "05:00");
    // 3600 + 2 * 60 + 5.2 seconds. The hours appear once there are any, and the fraction is
    // dropped.
    ChallengeController::Instance().timer = 3725.2F;
    run.Step();
    EXPECT_EQ(Text("TimeLeft"), "1:02:05");
    // The time runs out after one of the three seconds, and the label must stay at zero and not go
    // negative.
    ChallengeController::Instance().timer = 1;
    run.StepSeconds(3);
    EXPECT_EQ(Text("TimeLeft"), "00:00");
}

TEST_F(ChallengesTest, TheRowShowsHowFarTheSceneSaysSheIs) {
    run.Load("- {template: templates/panels/challenges.yaml, components: {Challenges: {currentChallenge: 3}}}");
    run.Object("ChallengesPanel").SetActive(true);
    run.Step(3);
    const auto cards = FindAll<ChallengeCard>();
    ASSERT_EQ(cards.size(), 11);
    EXPECT_EQ(cards[2]->backGround->sprite, cards[2]->doneBG);
    EXPECT_EQ(cards[3]->backGround->sprite, cards[3]->currentBG);
    for (size_t i = 1; i < cards.size(); ++i) {
        // The current card, 3, shows the done icon as well and differs from the finished ones by
        // its background.
        EXPECT_EQ(cards[i]->doneIcon->Object().IsActive(), i <= 3) << i;
        EXPECT_EQ(cards[i]->number->Object().IsActive(), i > 3) << i;
    }
    EXPECT_NEAR(run.Get<Rect>("Travelled")->WorldBox().max.x, cards[3]->Get<Rect>()->WorldPosition().x, 3);
}

TEST_F(ChallengesTest, ABottleThatSheMakesReadyScoresOnce) {
    Draw<BabyBottle>();
    const Ref<BabyBottle> bottle = FindAll<BabyBottle>()[5];
    Use(bottle->Object());
    Use(run.Object("MilkPot"));
    Use(run.Object("MilkPot"));
    run.StepSeconds(4);
    EXPECT_EQ(Text("Score"), "0");
    Use(run.Object("Teat"));
    EXPECT_EQ(Text("Score"), "100");

    // The same bottle again, then a payload of the wrong type: neither may add points.
    EventManager::Instance().TriggerEvent(Events::kBottleReady, bottle);
    EventManager::Instance().TriggerEvent(Events::kBottleReady, "no bottle");
    EXPECT_EQ(Text("Score"), "100");
    ExpectAWorkingOpenHouseOnLeaving();
}

TEST_F(ChallengesTest, ThrownNappiesScoreTheirBinsPoints) {
    Draw<DiaperUsed>();
    const auto nappies = FindAll<DiaperUsed>();
    // The scores are running totals, so the bins are worth 50, 100 and 200 points.
    const std::pair<const char*, const char*> kThrows[] = {{"NearBin", "50"}, {"MiddleBin", "150"}, {"FarBin", "350"}};
    size_t next = 0;
    for (const auto& [bin, score] : kThrows) {
        Use(nappies[next++]->Object());
        LookAt(run.Object(bin).GetTransform().Position() + kUp * 0.75F);
        const Vec2 button = run.Get<Rect>("ThrowButton")->WorldPosition();
        // Starting and ending on the button makes this a press held for 1.2 seconds.
        run.Drag(button, button, 1.2F);
        run.StepSeconds(2);
        EXPECT_EQ(Text("Score"), score) << bin;
    }
    // This nappy has already scored in the near bin, so naming a dearer bin now adds nothing.
    EventManager::Instance().TriggerEvent(Events::kPampersInTrashbin, {nappies[0], run.Get<TrashBin>("FarBin")});
    EXPECT_EQ(Text("Score"), "350");
    ExpectAWorkingOpenHouseOnLeaving();
}

}  // namespace
}  // namespace qh
