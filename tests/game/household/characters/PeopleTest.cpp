/*
 * Plays scenes with the husband and the guest in the simulated house and checks how their moods
 * answer what she brings them. A fixture starts a day, then looks up the character and his need,
 * whose fields the tests read and sometimes set, while serving goes through walking, looking and
 * tapping. The husband tests that bring him a cup share Serve, which stops at the handover, so the
 * seconds they step afterwards count from that frame. The last test needs neither mood nor visit
 * and drives an IKControl directly.
 */
#include "engine/physics/Body.h"
#include "game/core/audio/SFXPlayer.h"
#include "game/household/HouseFixture.h"
#include "game/household/characters/Cake.h"
#include "game/household/characters/DiningChair.h"
#include "game/household/characters/Guest.h"
#include "game/household/characters/Husband.h"
#include "game/household/characters/IKControl.h"
#include "game/household/characters/MainDish.h"
#include "game/household/needs/GuestMood.h"
#include "game/household/needs/HusbandMood.h"
#include "game/household/objects/Coffee.h"
#include "game/household/objects/CoffeeCup.h"

namespace qh {
namespace {

class HusbandTest : public HouseFixture {
protected:
    void SetUp() override {
        // The day has to be started first, because the two lookups below search what it has
        // loaded.
        StartDayWith("Husband");
        husband = FindFirst<Husband>();
        mood = NeedOfTheDay<HusbandMood>();
    }

    /// Stops in the frame in which he has the cup.
    void Serve(bool coffee, bool clean) {
        cup = FindFirst<CoffeeCup>();
        // The level is set in both cases, so coffee == false hands him a full cup of something
        // that is not coffee.
        cup->coffee->level = 0.8F;
        cup->coffee->SetState(coffee);
        WalkTo(4.2F, -1.2F);
        WalkTo(4.2F, 2);
        Use(cup->Object());
        if (!clean) {
            cup->ds->Dirty();
        }
        WalkTo(4.2F, -1.2F);
        WalkTo(2.6F, -1.9F);
        // He takes nothing before his mood has sunk below 0.95 and his wish shows, so the cup is
        // offered only after this wait.
        ASSERT_TRUE(run.StepUntil([this] { return mood->level < 0.95F; }, 30));
        EXPECT_TRUE(husband->canvasWants->IsActive());
        LookAt(husband->mouth->Position());
        Tap("ActButton");
        // Her empty hand marks the handover. StepUntil returns in that very frame, which is why
        // currCup can be checked at once, before a short sip could end.
        ASSERT_TRUE(run.StepUntil([] { return !Hands().currentItem; }, 1));
        ASSERT_EQ(husband->currCup, cup);
    }

    Ref<Husband> husband;
    Ref<HusbandMood> mood;
    Ref<CoffeeCup> cup;
};

TEST_F(HusbandTest, DrinksCleanCoffeeThrowsTheCupAndStaysCalmForHalfAMinute) {
    Serve(true, true);
    const Asset<SoundClip>& drinking = SFXLibrary::instance->drinking;
    for (int second = 0; second < 3; ++second) {
        run.StepSeconds(1);
        EXPECT_TRUE(SFXPlayer::Instance().IsPlaying(drinking)) << "after " << second + 1 << " s, as long as he drinks";
    }
    // This makes 3.5 s since the handover: the drinking is over, the mood is exactly full, and the
    // cup is still at his mouth.
    run.StepSeconds(0.5F);
    EXPECT_FALSE(husband->angry);
    EXPECT_EQ(mood->level, 1);
    EXPECT_LT(glm::distance(cup->GetTransform().Position(), husband->mouth->Position()), 0.1F);

    // Now 32.5 s have passed and he is still calm. Picking up the cup takes a little more time,
    // and within 2 s after that his calm has to be over.
    run.StepSeconds(29);
    EXPECT_FALSE(husband->angry);
    EXPECT_EQ(cup->coffee->level, 0);
    EXPECT_FALSE(SFXPlayer::Instance().IsPlaying(drinking));
    EXPECT_GT(cup->GetTransform().Position().z, husband->GetTransform().Position().z + 1);
    Use(cup->Object());
    EXPECT_EQ(Hands().currentItem, cup->Get<Item>());
    EXPECT_TRUE(run.StepUntil([this] { return husband->angry; }, 2));
}

TEST_F(HusbandTest, OnlySipsDirtyCoffeeButCalmsDown) {
    Serve(true, false);
    run.StepSeconds(0.6F);
    EXPECT_FALSE(husband->currCup);
    EXPECT_FALSE(husband->angry);
}

TEST_F(HusbandTest, StaysAngryAfterWater) {
    Serve(false, true);
    // Serve stops waiting just below 0.95, so this asks for a further drop of five times the
    // mood's speed. With a speed of 0.01 the limit would be 0.9, more than the brief handover
    // should cost by itself.
    EXPECT_LT(mood->level, 0.95F - 5 * mood->speed);
    run.StepSeconds(0.6F);
    EXPECT_FALSE(husband->currCup);
    EXPECT_TRUE(husband->angry);
}

TEST_F(HusbandTest, PassOutComesOffHisCalmTimeAndThenOffHisMood) {
    // The first 20 fit into the 32, leave 12 and do not touch the mood. The second 20 use up those
    // 12, and the 8 left over lower the mood from 1 to 0.92, which is 0.01 for each.
    husband->calmTimer = 32;
    husband->Fine(20);
    run.Step();
    EXPECT_NEAR(husband->calmTimer, 12, 0.05F);
    EXPECT_EQ(mood->level, 1);

    husband->Fine(20);
    run.Step();
    EXPECT_TRUE(husband->angry);
    EXPECT_NEAR(mood->level, 0.92F, 0.002F);
}

// The day is chosen by each test through Visit rather than in SetUp. A test that skips Visit has
// null guest and mood references.
class GuestTest : public HouseFixture {
protected:
    void Visit(std::string_view addition) {
        StartDayWith(addition);
        guest = FindFirst<Guest>();
        mood = NeedOfTheDay<GuestMood>();
    }

    void ServeCake() {
        // The cake must be in her hand before the dish is used, since the dish takes what she
        // holds.
        Use(FindFirst<Cake>()->Object());
        Use("MainDish");
    }

    Ref<Guest> guest;
    Ref<GuestMood> mood;
};

TEST_F(GuestTest, WantsHerOnTheChairAndIsThenContentForHalfAMinute) {
    Visit("Guest");
    Enter("DiningRoom");
    ASSERT_TRUE(run.StepUntil([this] { return mood->level < 0.9F; }, 40));
    EXPECT_TRUE(guest->canvasWants->IsActive());

    // Counted before she sits down, so that the wish after his content time shows up as an
    // increase.
    const int wishesBefore = newWishes;
    Use("DiningChair");
    run.StepSeconds(2);
    EXPECT_EQ(mood->level, 1);
    EXPECT_LT(glm::distance(Flattened(Position()), Flattened(run.Object("DiningSeat").GetTransform().Position())),
              0.2F);
    EXPECT_TRUE(WalkUntil([] { return !FindFirst<DiningChair>()->sitting; }));

    // He must still be content after the 25 s and no longer 2 s later, which brackets the end of
    // his timer tightly.
    run.StepSeconds(25);
    EXPECT_TRUE(guest->allRight);
    run.StepSeconds(2);
    EXPECT_FALSE(guest->allRight);
    EXPECT_GT(newWishes, wishesBefore);
    WalkTo(8, -0.7F);
}

TEST_F(GuestTest, EatsTheCakeThatHeWaitsForAndThrowsAwayOneThatComesTooSoon) {
    Visit("Dinner");
    const Ref<MainDish> dish = FindFirst<MainDish>();
    Enter("DiningRoom");
    WalkTo(10.3F, -0.3F);
    ASSERT_TRUE(run.StepUntil([this] { return !guest->allRight; }, 20));
    // Taken before serving, because the eaten cake is expected to disappear from the scene
    // altogether.
    const size_t cakes = FindAll<Cake>().size();

    ServeCake();
    EXPECT_TRUE(guest->allRight);
    EXPECT_FALSE(Hands().currentItem);
    ASSERT_TRUE(run.StepUntil([&] { return dish->food->IsWithin(guest->Object()); }, 1));
    EXPECT_LT(glm::distance(dish->food->GetTransform().Position(), dish->foodPoint->Position()), 0.1F);
    ASSERT_TRUE(run.StepUntil([&] { return !dish->food; }, 3));
    EXPECT_EQ(FindAll<Cake>().size(), cakes - 1);

    // He is content again by now, so this second cake comes too soon. A third one is offered while
    // the second is on the dish and has to stay in her hand.
    ServeCake();
    Use(FindFirst<Cake>()->Object());
    dish->OnApply(Hands().currentItem);
    run.Step(2);
    EXPECT_TRUE(Hands().currentItem) << "The dish holds one cake";
    EXPECT_TRUE(run.StepUntil([&] { return !dish->food; }, 15));
    EXPECT_NEAR(guest->timer, 15, 0.1F);
}

TEST_F(GuestTest, PassOutComesOffHisContentTimeAndThenOffHisMood) {
    Visit("Guest");
    // The fine of 20 exceeds the 12 by 8, and those 8 cost 0.08 of the mood.
    guest->timer = 12;
    guest->Fine(20);
    run.Step(2);
    EXPECT_FALSE(guest->allRight);
    EXPECT_NEAR(mood->level, 0.92F, 0.002F);
}

TEST_F(GuestTest, AHandGoalEasesOutFasterThanItEasesIn) {
    OpenHouse();
    IKControl& control = *FindFirst<IKControl>();
    EXPECT_EQ(control.SetIKState(Limb::LeftFoot, true), nullptr);
    // The foot yields null, but the hand yields its preferences. They are kept by reference, so
    // the weights read below are the current ones.
    const IKControl::IKPrefs& hand = *control.SetIKState(Limb::LeftHand, true);
    hand.target->SetPosition(hand.target->Position() + kUp * 0.3F);
    run.StepSeconds(0.25F);
    EXPECT_NEAR(hand.weight, 0.54F, 0.03F);
    run.StepSeconds(2);
    EXPECT_LT(glm::distance(hand.boneTransform->Position(), hand.target->Position()), 0.05F);

    control.ikActive = false;
    // A quarter of a second brought the weight up to only about 0.54, yet the same time must take
    // it down below 0.1.
    run.StepSeconds(0.25F);
    EXPECT_LT(hand.weight, 0.1F);
}

}  // namespace
}  // namespace qh
