/*
 * Drives the launched game with simulated drags and taps, and checks the hints, panels and guided
 * view turns that lead a new player. The tests share the fixture's run and the stored progress,
 * which has to be set before Launch to take effect. A view test starts a turn with FocusOn,
 * disturbs it or lets it run, and then asks ExpectViewIsHers whether the controls are back. The
 * tap tests put a switch into the room and judge by its isOn whether a touch reached it.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputNames.h"
#include "game/days/tutorials/GreetingPanel.h"
#include "game/days/tutorials/LessonFixture.h"
#include "game/days/tutorials/TutorialPanel.h"
#include "game/interface/economy/Shop.h"
#include "game/player/interfaces/Switcher.h"

namespace qh {
namespace {

class Tutorials : public LessonFixture {
protected:
    static Vec3 Forward() { return Hands().cam->GetTransform().Forward(); }

    /// The turn has ended, and left the view at rest and the look swipe working.
    void ExpectViewIsHers() {
        // All three have to be clear: a target look left on the walker would go on pulling at the
        // view after the turn itself is over.
        EXPECT_FALSE(Lessons().focus.IsTurning() || Lessons().focus.IsBlocked() || Walker().targetLook);
        // No finger is down here, so a value other than zero would be left over from the turn and
        // would keep the view drifting.
        EXPECT_EQ(InputManager::Instance().GetAxis(Axes::kMouseX), 0);
        const Vec3 before = Forward();
        run.Drag({700, 400}, {900, 400}, 0.3F);
        EXPECT_GT(Angle(before, Forward()), 10);
    }

    Ref<Transform> PointBehindHer() {
        const Ref<Transform> point = SceneObject::Create("Point")->GetTransform();
        // Three units straight back from the camera, so a turn to this point is about half a
        // circle, the longest there is.
        point->SetPosition(Hands().cam->GetTransform().Position() - Forward() * 3.0F);
        return point;
    }

    /// A switch as big as a box, ahead of her and a little to the left.
    Ref<Switcher> AddSwitch(float distance) {
        Hands().GetTransform().SetPosition({-2, 0, -3});
        run.Load("- {name: Lever, components: {BoxCollider: {size: 0.5}, Switcher: }}");
        // She stands at z -3, so `distance` counts from her: 3 puts the lever at z 0, and 6 at z
        // 3. In x it is 0.6 to her left.
        run.Object("Lever").GetTransform().SetPosition({-2.6F, 2.6F, distance - 3});
        run.StepSeconds(0.2F);
        return run.Get<Switcher>("Lever");
    }

    // The answer holds for the present view only, so work it out again after anything that turns
    // her.
    static Vec2 OnScreen(Thing thing) { return Hands().cam->WorldToScreen(thing.Place()->Position()); }
};

TEST_F(Tutorials, TheFirstLaunchTeachesLookingThenWalkingThenStarting) {
    Store::SetInt("FirstLaunch", 1);
    Store::SetInt("CurentTask", 0);
    Launch();
    EXPECT_TRUE(Shown("LookAroundHint"));
    EXPECT_FALSE(Shown("BtnStart") || Shown("Wallets") || Shown("JoystickHint"));

    // There and back again: every degree counts.
    run.Drag({700, 400}, {880, 400}, 0.5F);
    // The first 180 pixels are not enough. The way back completes the hint although the view ends
    // where it began, so the turning is summed and not measured from the start.
    EXPECT_TRUE(Shown("LookAroundHint"));
    run.Drag({880, 400}, {700, 400}, 0.5F);
    ASSERT_TRUE(run.StepUntil([this] { return Shown("JoystickHint"); }, 2));

    run.Drag({200, 150}, {50, 150}, 1.5F);
    ASSERT_TRUE(run.StepUntil([this] { return Shown("StartHint"); }, 2));
    Tap("BtnStart");
    run.StepSeconds(0.5F);
    run.Tap({20, 360});
    EXPECT_EQ(NameOf(Lessons().PointedButton()), "BtnStartDay");
    EXPECT_FALSE(Shown("BtnCloseStart") || Shown("StartHint"));
    EXPECT_TRUE(Lesson().IsDone());
}

TEST_F(Tutorials, TheSecondLaunchPaysForOneCheapLook) {
    Store::SetInt("FirstLaunch", 2);
    Store::SetInt("CurentTask", 1);
    Store::SetString("Wallet_crystals_", "10");
    Launch();
    Shop& shop = *Controller().shop;
    // The launch has raised the stored 10 to 50, which is just what the unlock below spends.
    EXPECT_EQ(Crystals(), 50);
    EXPECT_TRUE(Shown("ShopHint"));

    Tap("BtnShop");
    EXPECT_TRUE(run.StepUntil([this] { return Shown("UnlockHint") && !Shown("ShopHint"); }, 1));
    Tap("BtnUnlock");
    // The balance is read only after the draw has come to rest.
    run.StepUntil([&shop] { return !shop.randomizing; });
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(Store::GetInt("FirstLaunch", 1), 0);
    // The low price was for one time: the last pack now costs more than the 50 that she was given.
    EXPECT_GT(shop.packs.back().price, 50);

    Tap("BtnCloseShop");
    EXPECT_TRUE(run.StepUntil([this] { return Shown("StartHint"); }, 6));
}

TEST_F(Tutorials, BothPanelsStopTheGameAndIgnoreAnEarlyTap) {
    Launch();
    for (const std::string_view button : {"BtnGreeting", "BtnMessage"}) {
        if (button == "BtnGreeting") {
            Lessons().ShowGreeting("Hello", nullptr);
        } else {
            Lessons().ShowMessage("Hello", "");
        }
        // This tap comes in the moment the panel opens and must not close it. The second one, half
        // a second later, does. Time::Scale() is 0 in between, so the panel cannot measure that
        // delay in game time.
        Tap(button);
        run.StepSeconds(0.5F);
        EXPECT_TRUE(Shown(button));
        EXPECT_FALSE(Shown("ShortMessage"));
        EXPECT_EQ(Time::Scale(), 0);

        Tap(button);
        run.StepSeconds(0.3F);
        EXPECT_FALSE(Shown(button));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Tutorials, AMessageCollapsesEvenToWhereItAlreadyIs) {
    Launch();
    TutorialPanel& panel = *Lessons().tutorialPanel;
    int hidden = 0;
    panel.collapse = true;
    panel.onHided = {&panel, [&hidden] { ++hidden; }};
    // The first pass leaves the end as it is. The second makes it equal to the start, so the panel
    // has no way to go and still has to hide and report it.
    for (const Ref<Rect>& end : {panel.endPos, panel.startPos}) {
        panel.endPos = end;
        Lessons().ShowMessage("Hello", "Hi");
        run.StepSeconds(1);
        Tap("BtnMessage");
        EXPECT_TRUE(run.StepUntil([this] { return !Shown("MessagePanel"); }, 2));
    }
    // One call for each pass: a collapse over no distance neither skips the callback nor repeats
    // it.
    EXPECT_EQ(hidden, 2);
}

TEST_F(Tutorials, ATurnOfTheViewArrivesAndBlocksHerMeanwhile) {
    Launch();
    const Vec3 before = Forward();
    const Vec3 place = Hands().GetTransform().Position();
    Lessons().FocusOn(PointBehindHer(), false);
    // An upward drag where the joystick takes hold, which would make her walk if the turn did not
    // block it.
    run.Drag({150, 150}, {150, 300}, 0.3F);
    EXPECT_LT(glm::distance(Hands().GetTransform().Position(), place), 0.01F);
    run.StepSeconds(2);
    // Flattening leaves only the compass direction. Half a circle is 180 degrees, so this allows
    // an error of three.
    EXPECT_GT(Angle(Flattened(before), Flattened(Forward())), 177);
    ExpectViewIsHers();
}

TEST_F(Tutorials, ATurnOfTheViewEndsWhateverBecomesOfItsTarget) {
    Launch();
    const Ref<Transform> lost = PointBehindHer();
    Lessons().FocusOn(lost, true);
    run.Step(5);
    // Five frames into the turn the target is gone, and three frames later she must have her view
    // back.
    Destroy(lost->Object());
    run.Step(3);
    ExpectViewIsHers();

    // A frozen walker must not keep a turn alive: no frame runs between the unfreezing and the
    // check, so four seconds have to be enough to end it.
    Walker().SetFrozen(true);
    Lessons().FocusOn(PointBehindHer(), true);
    run.StepSeconds(4);
    Walker().SetFrozen(false);
    ExpectViewIsHers();

    const Ref<Transform> jumping = PointBehindHer();
    // The callback reports an arrival. A target that jumps away ends the turn without one, so a
    // call here fails the test.
    Lessons().FocusOn(jumping, true, {}, {jumping, [] { FAIL(); }});
    run.Step(3);
    jumping->SetPosition(jumping->Position() + kUp);
    run.Step(3);
    ExpectViewIsHers();
}

TEST_F(Tutorials, ATurnOfTheViewTakesAsLongAsItNeeds) {
    Launch();
    // A target that keeps walking is followed until it stops, and only then does the view arrive.
    const Ref<Transform> walking = PointBehindHer();
    // Over the 300 frames below these steps add up to 2.5 units sideways.
    const Vec3 pace = Hands().cam->GetTransform().Right() * (0.5F / 60);
    bool arrived = false;
    Lessons().FocusOn(walking, true, {}, {walking, [&arrived] { arrived = true; }});
    for (int frame = 0; frame < 5 * 60; ++frame) {
        walking->SetPosition(walking->Position() + pace);
        run.Step();
    }
    EXPECT_FALSE(arrived);
    EXPECT_TRUE(run.StepUntil([&arrived] { return arrived; }, 2));
    ExpectViewIsHers();

    // The axes turn slowly towards something close at her side, and get there all the same.
    const Ref<Transform> close = SceneObject::Create("Close")->GetTransform();
    const Transform& eye = Hands().cam->GetTransform();
    // Only 0.4 to the right of the eye and level with it, so the view has to turn about a quarter
    // of a circle.
    close->SetPosition(eye.Position() + Flattened(eye.Right()) * 0.4F);
    Lessons().FocusOn(close, false);
    run.StepSeconds(3.6F);
    // Still turning after 3.6 seconds: a slow turn must not be cut off by a time limit before it
    // gets there.
    EXPECT_TRUE(Lessons().focus.IsTurning());
    EXPECT_TRUE(run.StepUntil([] { return !Lessons().focus.IsTurning(); }, 5));
    EXPECT_LT(Angle(Flattened(Forward()), Flattened(close->Position() - eye.Position())), 12);
    ExpectViewIsHers();
}

TEST_F(Tutorials, ATapUsesWhatIsInReachEvenDuringATurnOfTheView) {
    Launch();
    const Ref<Switcher> lever = AddSwitch(3);
    // Four pixels of movement make this a drag, although it starts on the lever. It must not count
    // as a tap.
    run.Drag(OnScreen(lever), OnScreen(lever) + Vec2(4, 0), 0.1F);
    run.StepSeconds(1.5F);
    EXPECT_FALSE(lever->isOn);

    Walker().SetFrozen(true);
    Lessons().FocusOn(PointBehindHer(), true);
    // No frame has run since FocusOn, so the lever is still where OnScreen finds it.
    run.Tap(OnScreen(lever));
    Walker().SetFrozen(false);
    run.StepSeconds(1.5F);
    EXPECT_TRUE(lever->isOn);
    ExpectViewIsHers();
}

TEST_F(Tutorials, ATapOutOfReachOnlyTurnsTheView) {
    Launch();
    const Ref<Switcher> lever = AddSwitch(6);
    run.Tap(OnScreen(lever));
    run.StepSeconds(1.5F);
    // The tap brings the lever to within five pixels of (640, 360), but does not switch it.
    EXPECT_LT(glm::distance(OnScreen(lever), Vec2(640, 360)), 5);
    EXPECT_FALSE(lever->isOn);
}

TEST_F(Tutorials, ATapAlsoWorksInTheChallengeWhichHasNoLessons) {
    Launch();
    Controller().LoadScene("Challenge");
    AwaitReload();
    run.StepSeconds(1);
    // The lever is added after the reload, since the new scene would not have one from before.
    run.Load("- {name: Lever, components: {BoxCollider: {size: 0.3}, Switcher: }}");
    // In the camera's own space: one unit ahead, 0.2 to the right and 0.2 up, so it is in sight
    // and near wherever she stands.
    run.Object("Lever").GetTransform().SetPosition(Hands().cam->GetTransform().PointToWorld({0.2F, 0.2F, 1}));
    run.Tap(OnScreen(run.Get<Switcher>("Lever")));
    run.StepSeconds(1.5F);
    EXPECT_TRUE(run.Get<Switcher>("Lever")->isOn);
}

TEST_F(Tutorials, TheTapThatClosesAPanelDoesNotReachTheRoom) {
    Launch();
    const Ref<Switcher> lever = AddSwitch(3);
    Tap("BtnStart");
    run.StepSeconds(0.5F);
    // The finger goes down while the menu is open and comes up after it has gone. Where the touch
    // began decides, so the lever under it stays off.
    TestRun::Press(OnScreen(lever));
    run.Step();
    run.Object("StartGameMenu").SetActive(false);
    TestRun::Release(OnScreen(lever));
    run.StepSeconds(1.5F);
    EXPECT_FALSE(lever->isOn);
}

}  // namespace
}  // namespace qh
