/*
 * Tries the baby in the furnished house: what it does with things it is given, how it is carried,
 * changed and put to bed, and what it reports. Most tests call Begin, or BeginDay when a wish has
 * to be current, then act through touches and buttons and let time pass. A listener set up by
 * Begin gathers the baby's reports as short texts in events, which many tests compare at the end
 * as a whole, so that a report too many fails as well. Where a touch would get in the way, a test
 * calls the hands or the baby directly.
 */
#include <map>

#include <gmock/gmock.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/InverseKinematics.h"
#include "engine/data/Copy.h"
#include "engine/data/Templates.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "game/core/events/EventManager.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/household/baby/BabyChair.h"
#include "game/household/baby/Cot.h"
#include "game/household/baby/DiaperUsed.h"
#include "game/household/baby/NurseryFixture.h"
#include "game/household/legacy/BabyTaker.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/objects/BabyBottle.h"
#include "game/household/objects/BottlePacifier.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/DirtyScript.h"
#include "game/household/objects/TrashBin.h"
#include "game/household/tasks/TaskManager.h"
#include "game/player/legacy/InterfaceTakeBaby.h"

namespace qh {
namespace {

using testing::ElementsAre;

// Appended to the scene text in StartNursery, so the indentation must match that of the list
// there.
constexpr const char* kThingsOnTheFloor = R"(
        - {template: templates/items/pacifier.yaml, name: Dummy, position: [-1.8, 0, 0]}
        - {template: templates/items/toys/duck.yaml, name: FirstToy, position: [0.6, 0, -1]}
        - {template: templates/items/toys/car.yaml, name: SecondToy, position: [-1.8, 0, -1]}
)";

class BabyTest : public NurseryFixture {
protected:
    // The listener is added after loading, because there is no baby to register it with before.
    void Begin(const std::string& extras = kThingsOnTheFloor) {
        StartNursery(extras);
        const auto record = [this](std::string_view name, const EventData& data) {
            if (name == Events::kBabyEvent) {
                // A report with a flag reads "Pacifier no" or "Pacifier yes"; one without it names
                // the object instead, as in "Toy FirstToy".
                const std::string value(data.second.flag ? (*data.second.flag ? "yes" : "no")
                                                         : NameOf(data.second.object));
                events.push_back(*data.first.text + " " + value);
            } else if (name == Events::kPampersInTrashbin || name == Events::kBabyChair) {
                // These two are kept by name alone. Other events are left out, so they cannot
                // upset the exact lists that the tests expect.
                events.emplace_back(name);
            }
        };
        EventManager::Instance().AddListener({TheBaby(), record});
    }

    /// A day that stands still at one wish.
    void BeginDay(const std::string& wishKind) {
        // Set before the scene is loaded, so that whatever looks at the state while loading finds
        // a game under way.
        GameState::Instance().state = GameState::State::Game;
        GameState::Instance().started = true;
        // The controller, the manager and the task are disabled, so they do not move the day on.
        // For the same reason the lines after loading set the current task, the current wish and
        // its kind by hand.
        Begin(std::string(kThingsOnTheFloor) + R"(
        - name: Day
          components:
            GameController: {enabled: false}
            TaskManager: {enabled: false}
            Task: {enabled: false, needs: [.]}
            BabyMood:
            Wish:
)");
        TaskManager::Instance().currentTask = run.Get<Task>("Day");
        run.Get<Task>("Day")->currentWish = run.Get<Wish>("Day");
        run.Get<Wish>("Day")->eventName = wishKind;
    }

    void Give(std::string_view item) {
        ActOn(item);
        ActOn("Baby/Head");
    }

    // She must start with empty hands, as touching the head is what picks the baby up. The stop in
    // between, at (-2.2, 0, -0.3), takes her sideways first and then forward past the chair.
    void CarryTo(Vec3 place, std::string_view furniture) {
        ActOn("Baby/Head");
        WalkTo({kBesideChair.x, 0, kBeforeChair.z});
        WalkTo(place);
        ActOn(furniture);
    }

    bool Shows(std::string_view state) { return TheBaby().Get<Animator>()->IsInState(state); }
    Vec3 PlaceOf(std::string_view path) const { return run.Object(path).GetTransform().Position(); }

    std::vector<std::string> events;
};

TEST_F(BabyTest, SpitsADirtyPacifierOutSoonAndCriesButKeepsACleanOneAndLaughs) {
    Begin();
    Give("Dummy");
    // While the baby sucks, the item itself is hidden and the baby's own pacifier is shown.
    // Spitting out swaps them back, with the item close to the mouth.
    EXPECT_TRUE(TheBaby().myPacifier->IsActive());
    EXPECT_FALSE(run.Object("Dummy").IsActive());
    ASSERT_TRUE(run.StepUntil([this] { return run.Object("Dummy").IsActive(); }, 1));
    EXPECT_LT(glm::distance(PlaceOf("Dummy"), PlaceOf("Baby/Mouth")), 0.3F);
    EXPECT_TRUE(run.StepUntil([this] { return Shows("SitCry"); }, 0.2F));

    run.StepSeconds(2);
    ActOn("Dummy");
    // Cleaned while in her hand, so that nothing but the dirt differs from the first try. The wait
    // of 2 seconds is longer than the one second within which the dirty one came out.
    run.Get<DirtyScript>("Dummy")->Clear();
    ActOn("Baby/Head");
    run.StepSeconds(2);
    EXPECT_TRUE(TheBaby().myPacifier->IsActive());
    EXPECT_TRUE(run.StepUntil([this] { return Shows("SitHappy"); }, 1));
    EXPECT_THAT(events, ElementsAre("Pacifier no", "Pacifier yes"));
}

TEST_F(BabyTest, KeepsOneToyOutOfHerReachAndThenThrowsItAwayAtItsOwnSize) {
    Begin();
    Give("FirstToy");
    TheBaby().Spit();  // A pacifier that it sucked meanwhile must not free the toy.
    // The baby still has the toy, so her touch must not get it. It is shown at 0.8 of its size
    // meanwhile, and has to be back at 1 once it is thrown.
    ActOn("FirstToy");
    EXPECT_EQ(Held(), "none");
    EXPECT_NEAR(run.Object("FirstToy").GetTransform().WorldScale().x, 0.8F, 0.001F);
    run.StepSeconds(4);
    EXPECT_FALSE(run.Object("FirstToy").Parent());
    EXPECT_NEAR(run.Object("FirstToy").GetTransform().WorldScale().x, 1, 0.001F);
    EXPECT_THAT(events, ElementsAre("Toy FirstToy"));
}

TEST_F(BabyTest, RefusesASecondToyAndDropsAWrongOneEarly) {
    BeginDay("Toy");
    ActOn("FirstToy");
    ActOn("Baby/Head");
    // Put straight into her hand, so the touch that follows is sure to be made with a second toy
    // while the baby is still busy with the first.
    Hands().Take(run.Get<AbilityInterface>("SecondToy"));
    run.StepSeconds(0.4F);
    TapButton("ActButton");
    run.StepSeconds(0.2F);
    EXPECT_EQ(Held(), "SecondToy");

    // Stands in for the day's verdict on the toy. The baby must then let go and cry within 1.2
    // seconds, without playing to the end.
    EventManager::Instance().TriggerEvent(Events::kWishUnSatisfied);
    EXPECT_TRUE(run.StepUntil([this] { return Shows("SitCry"); }, 1.2F));
    EXPECT_FALSE(TheBaby().currItem);
}

TEST_F(BabyTest, DrinksOneBottleAtATime) {
    Begin(R"(
        - {template: templates/items/bottle.yaml, name: Full, position: [-1.8, 0, 0]}
        - {template: templates/items/bottle.yaml, name: Next, position: [0.6, 0, 0]}
        - {template: templates/items/teat.yaml, name: FullTeat, position: [-1.8, 0, -1]}
)");
    const Ref<BabyBottle> full = run.Get<BabyBottle>("Full");
    full->PutOnPacifier(run.Get<BottlePacifier>("FullTeat"));
    // Food, water, and a clean bottle and teat are what make the report "MilkBottle yes".
    full->withFood = full->withWater = true;
    full->ds->Clear();
    full->pacifier->ds->Clear();
    Hands().Take(run.Get<AbilityInterface>("Full"));
    ActOn("Baby/Head");
    // The water is gone as soon as drinking begins, while bottle and teat stay busy until it ends.
    EXPECT_FALSE(full->withWater);
    EXPECT_TRUE(run.Get<Item>("FullTeat")->busy);

    Hands().Take(run.Get<AbilityInterface>("Next"));
    run.StepSeconds(0.4F);
    // Offers the second bottle without a touch, so it has to be the baby itself that refuses. She
    // keeps it, and no second report is made.
    TheBaby().ApplyItem(Hands().currentItem);
    run.StepSeconds(3);
    EXPECT_EQ(Held(), "Next");
    // After drinking, both parts can be taken again and the bottle is moved by physics once more.
    EXPECT_FALSE(full->Get<Item>()->busy || run.Get<Item>("FullTeat")->busy || full->Get<Body>()->IsKinematic());
    EXPECT_THAT(events, ElementsAre("MilkBottle yes"));
}

TEST_F(BabyTest, IsChangedOnTheTableAndDriesOnlyWithItsNappyOff) {
    Begin("");
    CarryTo(kBeforeTable, "ChangingPad");
    // Powder over a worn nappy does nothing. The same step works further down, once the nappy is
    // off.
    Give("Powder");
    EXPECT_TRUE(TheBaby().wet);
    TapButton("PutButton");
    run.StepSeconds(1.5F);

    ActOn("WornNappy");
    const Ref<DiaperUsed> used = Hands().currentItem->Get<DiaperUsed>();
    ASSERT_TRUE(used);
    EXPECT_FALSE(TheBaby().diaper->IsActive());
    WalkTo({-1.4F, 0, 2.7F});
    // Aims 0.8 above the bin's position, so that the thrown nappy comes down into it.
    LookAt(PlaceOf("Bin") + 0.8F * kUp);
    TapButton("ThrowButton");
    run.StepSeconds(1.5F);
    EXPECT_TRUE(used->inBin);

    Give("Powder");
    EXPECT_FALSE(TheBaby().wet);
    TapButton("PutButton");
    Give("NappySpot/FreshNappy");
    EXPECT_EQ(Held(), "none");
    EXPECT_THAT(events, ElementsAre("PampersInTrashbin", "Pampers yes"));

    // The open house has the next change ready at once.
    ActOn("WornNappy");
    EXPECT_EQ(Held(), "UsedNappy");
    // The nappy in the bin still exists, so the name alone would not show that this is another
    // one.
    EXPECT_NE(Hands().currentItem->Get<DiaperUsed>(), used);
}

TEST_F(BabyTest, TakingADroppedNappyAgainLeavesTheBabyAlone) {
    Begin("");
    CarryTo(kBeforeTable, "ChangingPad");
    ActOn("WornNappy");
    // Renamed so that the later touch and the check of her hand mean this nappy and no other.
    Hands().currentItem->Object().name = "Dropped";
    WalkTo(kBesideChair);
    const size_t messes = FindAll<Dirty>().size();
    TapButton("PutButton");
    run.StepSeconds(2);
    EXPECT_EQ(FindAll<Dirty>().size(), messes + 1);

    // Dresses the baby again while it is still wet, hence "Pampers no". Picking up the old nappy
    // afterwards must not undress it a second time.
    TheBaby().TakeOnDiaper();
    ActOn("Dropped");
    EXPECT_EQ(Held(), "Dropped");
    EXPECT_TRUE(TheBaby().diaper->IsActive());
    EXPECT_THAT(events, ElementsAre("Pampers no"));
}

TEST_F(BabyTest, CannotBeThrownWhileCarriedAndSleepsOnlyWhenItWishesTo) {
    BeginDay("Pacifier");
    // Switched off before the carry, which hides the put button too. Afterwards the put button
    // must be on and this one still off: the carry restores what it found and does not simply
    // switch both on.
    run.Object("ThrowButton").SetActive(false);
    CarryTo(kBeforeCot, "Cot");
    EXPECT_EQ(Held(), "Baby");
    EXPECT_FALSE(run.Object("PutButton").IsActive());
    EXPECT_FALSE(run.Get<BabyChair>("HighChair")->baby);

    // The cot refused the baby while the wish was for a pacifier. With this wish the same touch is
    // accepted.
    run.Get<Wish>("Day")->eventName = "Sleep";
    ActOn("Cot");
    EXPECT_THAT(events, ElementsAre("Sleep yes"));
    EXPECT_TRUE(run.Object("PutButton").IsSwitchedOn());
    EXPECT_FALSE(run.Object("ThrowButton").IsSwitchedOn());
    // A sleeping baby cannot be picked up again.
    ActOn("Baby/Head");
    EXPECT_EQ(Held(), "none");
    EXPECT_TRUE(run.StepUntil([this] { return Shows("LieSleep"); }, 3));
    EXPECT_LT(glm::distance(PlaceOf("Baby/Hips"), PlaceOf("Mattress")), 0.4F);
}

TEST_F(BabyTest, IsNeverLostWhenLimp) {
    Begin("");
    ActOn("Baby/Head");
    LookAt({-4, 2.2F, -1});
    Hands().PutItem(false);
    run.StepSeconds(4);
    EXPECT_GT(glm::distance(PlaceOf("Baby/Hips"), Position()), 3);
    // The limp body must take the baby's own position along, or later touches and seats would work
    // from the place where it was let go.
    EXPECT_LT(glm::distance(PlaceOf("Baby/Hips"), PlaceOf("Baby")), 0.2F);

    // Far away from her. The touch after the wait succeeds only if the baby has been brought back.
    TheBaby().GetTransform().SetPosition({50, 1, 0});
    run.StepSeconds(4);
    ActOn("Baby/Head");
    ASSERT_EQ(Held(), "Baby");
    ActOn("HighChair");
    EXPECT_TRUE(Shows("SitIdle"));
    EXPECT_LT(glm::distance(PlaceOf("Baby/Hips"), PlaceOf("BabySeat")), 0.2F);
    EXPECT_THAT(events, ElementsAre("BabyChair"));
}

TEST_F(BabyTest, EveryThirdEmotionInTheOpenHouseBringsAVideoThatCountsOnlyWhenShown) {
    StartNursery("        - {template: templates/startup-services.yaml}");
    const auto threeEmotions = [] {
        for (int i = 0; i < 3; ++i) {
            // Checked before each emotion, so a pause that comes sooner than the third one fails
            // here.
            EXPECT_EQ(Time::Scale(), 1);
            TheBaby().CheckWish();
        }
    };
    threeEmotions();  // No video has loaded yet.
    run.StepSeconds(10);
    EXPECT_EQ(Store::GetInt("AdsWatched"), 0);

    threeEmotions();
    // The game stands still while the video is shown, and the count is read after it has been
    // closed.
    EXPECT_EQ(Time::Scale(), 0);
    run.StepSeconds(10);
    run.GetPlatform().GetAdNetwork().Close();
    run.StepSeconds(1);
    EXPECT_EQ(Store::GetInt("AdsWatched"), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BabyTest, TheBinPaysOnceForEachNappyInFourEqualShares) {
    BeginDay("Pampers");
    const Ref<TrashBin> bin = run.Get<TrashBin>("Bin");
    std::map<std::string, int> shown;
    // Each nappy goes in, out and in again. The label is read after the first entry, and the sum
    // below fails if the second one pays too.
    for (int i = 0; i < 200; ++i) {
        const auto nappy = Copy(*LoadTemplate("templates/items/used-nappy.yaml"))->Get<Collider>();
        bin->OnEnter(nappy);
        ++shown[bin->lblReward->text];
        bin->OnExit(nappy);
        bin->OnEnter(nappy);
    }
    ASSERT_EQ(shown.size(), 4);
    for (const auto& [text, times] : shown) {
        // 200 nappies in four shares make 50 each, with room for 20 either way.
        EXPECT_NEAR(times, 50, 20) << text;
    }
    // The fourth text pays nothing and is left out. With exactly 50 of each, the reward would be
    // 50 + 100 + 150 = 300.
    EXPECT_EQ(GameController::Instance().reward, shown["+1"] + 2 * shown["+2"] + 3 * shown["+3"]);
    EXPECT_TRUE(run.Get<BabyMood>("Day")->animate);
    EXPECT_TRUE(bin->lblReward->Object().IsActive());
    run.StepSeconds(4);
    EXPECT_FALSE(bin->lblReward->Object().IsActive()) << "the bonus is told, then goes";
}

TEST_F(BabyTest, TheOlderCarryBringsItToItsPlaceAndTheCoverFollows) {
    Begin(R"(
        - name: Rig
          position: [-3, 1, 0]
          components:
            InverseKinematics:
            BabyTaker:
              {ikControl: ., leftHand: Goal, rightHand: Goal, leftHandHandlePos: ., rightHandHandlePos: ., babyPos: .}
          children: [{name: Goal}]
        - name: Cover
          components:
            SpriteVisual:
            Censor: {target: Baby, activator: Baby/Nappy, rend: ., dist: 0.5}
)");
    const Ref<InterfaceTakeBaby> offer = TheBaby().Object().Add<InterfaceTakeBaby>();
    // Both hands reach for the baby itself.
    offer->leftHandler = offer->rightHandler = TheBaby().GetTransform();
    run.Get<BabyTaker>("Rig")->Take(offer);
    run.StepSeconds(3);
    EXPECT_LT(glm::distance(PlaceOf("Baby"), PlaceOf("Rig")), 0.01F);
    EXPECT_GT(run.Get<InverseKinematics>("Rig")->leftHand.positionWeight, 0.99F);
    const Vec3 eyes = Walker().cam->Position();
    // The cover hangs on the line from her eyes to the baby, nearer to her by the 0.5 given as
    // dist.
    EXPECT_NEAR(glm::distance(eyes, PlaceOf("Baby")) - glm::distance(eyes, PlaceOf("Cover")), 0.5F, 0.01F);
}

}  // namespace
}  // namespace qh
