/*
 * Plays days in the household with chosen needs, forces a need's level or its surroundings, steps
 * the run and checks what changes around her. The levels are written straight into the live needs,
 * so an effect shows only after the next update. Marks, bars, coins, messes and the camera are
 * read from the scene itself, which ties each rule to what the player would see.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/household/DayFixture.h"
#include "game/household/characters/DiningChair.h"
#include "game/household/characters/Guest.h"
#include "game/household/characters/MainDish.h"
#include "game/household/needs/BabyMood.h"
#include "game/household/needs/Blinker.h"
#include "game/household/needs/GuestMood.h"
#include "game/household/needs/MomHungry.h"
#include "game/household/needs/MomPep.h"
#include "game/household/needs/MomStress.h"
#include "game/household/needs/Mouth.h"
#include "game/household/needs/NeedForFire.h"
#include "game/household/needs/NeedForPee.h"
#include "game/household/needs/NeedMarkers.h"
#include "game/household/objects/Dirty.h"
#include "game/household/objects/Fire.h"
#include "game/household/objects/Food.h"
#include "game/household/objects/Teapot.h"
#include "game/interface/hud/FlyingCoin.h"
#include "game/interface/hud/ProgressBar.h"
#include "game/player/hands/PlayerController.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NeedEffects : public DayFixture {
protected:
    // Marks follow a need's update, not a write to its level, so step or call OnUpdate before
    // reading them.
    static const std::vector<Ref<SceneObject>>& Marked() { return NeedMarkers::Instance().HighlightedObjects(); }
};

TEST_F(NeedEffects, HungerMarksFoodAndTurnsRedUntilSheEats) {
    Play({"sleep"}, {"hunger"});
    MomHungry& hunger = NeedOf<MomHungry>();
    const SceneObject& red = *Day().GetBar<MomHungry>()->Object().Find("Red");
    run.StepSeconds(4.5F);
    EXPECT_EQ(hunger.level, 1);
    EXPECT_THAT(Marked(), IsEmpty());

    hunger.level = 0.001F;
    run.StepSeconds(1);
    EXPECT_TRUE(red.IsActive());
    EXPECT_EQ(Marked().at(0)->name, "TargetPoint");

    run.Load("- {name: Bun, template: templates/items/food/cookie.yaml, components: {Body: {kinematic: true}}}");
    const Ref<SceneObject> bun = run.Object("Bun");
    // The bun is kinematic, so it stays at the mouth instead of falling away. Its Ref turns empty
    // once the bun is destroyed, which is how the test knows that it was eaten.
    bun->GetTransform().SetPosition(FindFirst<Mouth>()->GetTransform().Position());
    ASSERT_TRUE(run.StepUntil([&bun] { return !bun; }, 0.7F));
    EXPECT_NEAR(hunger.level, 0.5F, 0.001F);
    run.StepSeconds(0.5F);
    EXPECT_FALSE(red.IsActive());
    EXPECT_EQ(FindAll<FlyingCoin>().size(), 5U);

    // The bun brought the level to about 0.5. Another 0.1 makes about 0.6, at which no food may be
    // marked.
    hunger.Eat(0.1F);
    run.Step();
    EXPECT_THAT(Marked(), IsEmpty());
}

TEST_F(NeedEffects, TheToiletNeedOverflowsOnlyFromItsOwnFallAndEarnsNoSmiles) {
    Play({"sleep"}, {"toilet"});
    NeedForPee& toilet = NeedOf<NeedForPee>();
    const size_t messes = FindAll<Dirty>().size();
    // Just above zero, so that the need's own fall takes it across within the five steps. That
    // refills it to 0.6 and leaves one new mess.
    toilet.level = 0.0001F;
    run.Step(5);
    EXPECT_NEAR(toilet.level, 0.6F, 0.01F);
    EXPECT_EQ(FindAll<Dirty>().size(), messes + 1);
    EXPECT_THAT(FindAll<FlyingCoin>(), IsEmpty());

    // From about 0.6 this lands at -0.1. The level was pushed below zero from outside, so there is
    // neither a refill nor a second mess.
    toilet.level -= 0.7F;
    run.Step(5);
    EXPECT_NEAR(toilet.level, -0.1F, 0.01F) << "a penalty leaves it empty";
    EXPECT_EQ(FindAll<Dirty>().size(), messes + 1);
}

TEST_F(NeedEffects, EachPassOutSetsTheHouseholdBackOnceWhileHerEyesAreShut) {
    Play({"sleep"}, {"energy", "calm"});
    MomPep& energy = NeedOf<MomPep>();
    Blinker& eyes = *FindFirst<Blinker>();
    // Each pass out costs 0.2 of calm, 1 to 0.8 and then 0.8 to 0.6. A second round shows that the
    // cost is taken once each time, not once per frame while the eyes are shut.
    for (const float calmLeft : {0.8F, 0.6F}) {
        const float seconds = NeedOf<BabyMood>().RemainingTime();
        energy.level = 0;
        run.Step();
        EXPECT_THAT(Marked(), ElementsAre(Ref(FindFirst<Teapot>()->Object())));
        ASSERT_TRUE(run.StepUntil([&energy] { return energy.level > 0; }));
        // The energy may return only while the upper lid is within 5 of its closed position; three
        // seconds later it must be open again.
        EXPECT_LE(glm::distance(eyes.upperLid->Position(), eyes.closePos), 5);
        run.StepSeconds(3);
        EXPECT_LE(glm::distance(eyes.upperLid->Position(), eyes.openPos), 5);
        EXPECT_NEAR(NeedOf<MomStress>().level, calmLeft, 0.001F);
        // The difference covers the whole round, so it includes the time until the energy returned
        // and the three seconds after it.
        EXPECT_NEAR(seconds - NeedOf<BabyMood>().RemainingTime(), 24.2F, 0.5F);
    }

    eyes.t1 = 0.05F;
    energy.level = 0;
    EXPECT_TRUE(run.StepUntil([&energy] { return energy.level > 0; }, 1)) << "even if the lids never meet";
}

TEST_F(NeedEffects, CalmDropsWithLaterWishesAndSplintersAndThenShakesTheView) {
    Play({"pacifier", "sleep"}, {"calm"});
    MomStress& calm = NeedOf<MomStress>();
    EXPECT_EQ(calm.level, 1);
    const Quat steady = Camera::Main()->GetTransform().Rotation();

    // The level ends at 0.15, a drop of 0.2 plus one speed. The extra speed is for the later wish,
    // which leaves 0.35 for the splinters to cut. The first wish cost nothing, as the level was
    // still 1.
    calm.level = 0.35F + calm.speed;
    BabyReports("Pacifier");
    run.StepSeconds(6);
    EXPECT_LT(Angle(Camera::Main()->GetTransform().Rotation(), steady), 0.001F);

    run.Load("- {name: BrokenCup, components: {Splinters: , SphereCollider: {radius: 0.5, isTrigger: true}}}");
    // The trigger has to overlap her, so the cup is put where she stands.
    run.Object("BrokenCup").GetTransform().SetPosition(PlayerController::instance->GetTransform().Position());
    run.StepSeconds(0.2F);
    EXPECT_NEAR(calm.level, 0.15F, 0.001F);
    EXPECT_NEAR(run.Get<Picture>("Vignette")->color.a, 0.5F, 0.01F);
    // The view was still steady at about 0.35, so shaking begins somewhere between that and 0.15.
    // The upper bound keeps it slight.
    const float shake = Angle(Camera::Main()->GetTransform().Rotation(), steady);
    EXPECT_GT(shake, 0.001F);
    EXPECT_LT(shake, 1.1F);
}

TEST_F(NeedEffects, AFireThatGoesOutIsOneNewWishUntilItBurnsAgain) {
    Play({"sleep"}, {"fire"});
    NeedForFire& warmth = NeedOf<NeedForFire>();
    ASSERT_TRUE(run.StepUntil([&warmth] { return !warmth.allRight; }, 100));
    run.StepSeconds(2);
    // One is the day's sleep wish, the other the fire's. Two seconds without fire must not
    // announce it again.
    EXPECT_EQ(Heard("NewWish"), 2);
    // The level stays at 1 while the fire burns and loses one speed per second only from the
    // moment it goes out.
    EXPECT_NEAR(warmth.level, 1 - 2 * warmth.speed, 0.001F);
    EXPECT_THAT(Marked(), ElementsAre(Ref(warmth.fire->Object())));

    warmth.fire->scale = 1;
    run.StepSeconds(0.5F);
    EXPECT_EQ(warmth.level, 1);
    EXPECT_THAT(Marked(), IsEmpty());
}

TEST_F(NeedEffects, TheGuestsMoodMarksTheChairOrForADinnerGuestTheDish) {
    Play({"sleep"}, {"guest-mood"});
    // Calling OnUpdate directly refreshes the marks without a frame in which the level could
    // change. The deduced return type is a value, so each check gets its own copy of the list.
    const auto markedAt = [](float level) {
        NeedOf<GuestMood>().level = level;
        NeedOf<GuestMood>().OnUpdate();
        return Marked();
    };
    EXPECT_THAT(markedAt(0.1F), ElementsAre(Ref(FindFirst<DiningChair>()->Object())));
    EXPECT_THAT(markedAt(1), IsEmpty());

    run.Load("- template: templates/figures/dinner-guest.yaml");
    // The same low level now has to mark the main dish and nothing else, the chair included.
    FindFirst<Guest>()->behaviourType = 0;
    EXPECT_THAT(markedAt(0.1F), ElementsAre(Ref(FindFirst<MainDish>()->Object())));
}

}  // namespace
}  // namespace qh
