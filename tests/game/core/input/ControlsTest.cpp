/*
 * Feeds touches and keys to the on-screen controls and reads the axes and buttons that they write
 * to InputManager. The first tests write to the manager directly; the others share a canvas with a
 * joystick on the left, a look zone on the right and a button in the corner of that zone. Touches
 * are in pixels with y pointing up, and a finger number keeps simultaneous touches apart. Input
 * reaches the controls when a frame is stepped, so the helpers pair each touch with a step.
 */
#include <gtest/gtest.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/data/Copy.h"
#include "engine/ui/Rect.h"
#include "game/core/input/Joystick2.h"
#include "game/core/input/SwipeLook.h"
#include "support/TestRun.h"

namespace qh {
namespace {

InputManager& Manager() {
    return InputManager::Instance();
}

/// Held, went down, went up.
std::string StateOf(std::string_view button) {
    return std::string(Manager().GetButton(button) ? "held" : "free") +
           (Manager().GetButtonDown(button) ? " down" : "") + (Manager().GetButtonUp(button) ? " up" : "");
}

TEST(InputManager, ButtonWritesBecomeEdgesForOneFrame) {
    TestRun run;
    run.Load("- {name: Input, components: {InputManager: {buttons: [Act, KeyE]}}}");
    Manager().SetButton("Act", true);
    // The release in the same frame does not cancel the press: after the step the button is held
    // and down.
    Manager().SetButton("Act", false);
    Manager().SetButton("KeyE", true);
    EXPECT_EQ(StateOf("Act"), "free");
    run.Step();
    EXPECT_EQ(StateOf("Act"), "held down");
    // A button named KeyE can also be asked for by its key.
    EXPECT_TRUE(Manager().GetButtonDown(Key::E));
    run.Step();
    // Nothing was written in this frame, so the button stays held, but the edge is over.
    EXPECT_EQ(StateOf("Act"), "held");

    // The first release gives the up edge; writing false again gives no second one.
    for (const char* expected : {"free up", "free"}) {
        Manager().SetButton("Act", false);
        run.Step();
        EXPECT_EQ(StateOf("Act"), expected);
    }
}

TEST(InputManager, DropsWritesToUnknownNamesAndWhileDisabled) {
    TestRun run;
    const InputManager::Axis axis("Turn");
    const InputManager::Button button("Act");
    // No scene is loaded, so the manager was created on demand, under the name of its type.
    EXPECT_EQ(Manager().Object().name, "InputManager");
    axis.Set(0.5F);
    // Add builds on the value just set: 0.5 + 0.25 = 0.75, which is checked at the end.
    axis.Add(0.25F);
    button.Set(true);
    Manager().AddAxis("Turn");
    // Names are compared with their case, so this write is dropped and turn still reads 0.
    Manager().SetAxis("turn", 1);
    EXPECT_EQ(Manager().GetAxis("turn"), 0);
    EXPECT_EQ(Manager().GetAxis(1), 0);

    Manager().disabled = true;
    axis.Set(0);
    run.Load("- {name: Second, components: {InputManager: {}}}");
    run.Step();
    // Dropped because the manager is disabled, so the press written before that stays in force.
    button.Set(false);
    run.Step();
    EXPECT_EQ(axis.Get(), 0.75F);
    EXPECT_TRUE(button.Get());
    // The manager that came first stays, and the one from the scene removes itself.
    EXPECT_FALSE(run.Get<InputManager>("Second"));
}

/// A pixel is half a canvas unit, so the joystick's range is 50 pixels.
class ControlsTest : public testing::Test {
protected:
    // The stick covers x 48 to 480 and y 54 to 540.
    static constexpr Vec2 kOnStick{200, 200};
    static constexpr Vec2 kOnLook{700, 300};
    // The button fills the last 100 pixels of the corner and lies within the look zone, so both
    // have a claim on this point.
    static constexpr Vec2 kOnButton{930, 30};

    ControlsTest() {
        run.Load(R"(
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: Stick
      components:
        Rect: {anchor: [0.05, 0.1, 0.5, 1]}
        Joystick2: {border: Ring, joystick: Knob, sens: 2, blockers: [Button]}
      children:
        - {name: Ring, components: {Rect: {}}}
        - {name: Knob, components: {Rect: {size: [100, 140]}}}
    - name: Look
      components:
        Rect: {anchor: [0.5, 0, 1, 1]}
        SwipeLook:
          {zone: ., sens: 0.5, invertX: true, horizontalAxisName: Mouse X, verticalAxisName: Mouse Y,
           blockersObjects: [Button, Stick]}
    - {name: Button, components: {Rect: {anchor: BottomRight, size: 200}, UIButton: {btnName: Drop}, UIBlocker: {}}})");
        run.Step();
    }

    static Vec2 Walk() { return {Manager().GetAxis("Horizontal"), Manager().GetAxis("Vertical")}; }
    static Vec2 Look() { return {Manager().GetAxis("Mouse X"), Manager().GetAxis("Mouse Y")}; }
    Vec2 PixelOf(std::string_view name) const { return run.Get<Rect>(name)->WorldPosition(); }

    void PressAndStep(Vec2 at, int finger = 0) {
        TestRun::Press(at, finger);
        run.Step();
    }

    void MoveAndStep(Vec2 to, int finger = 0) {
        TestRun::Move(to, finger);
        run.Step();
    }

    TestRun run{SimulationSettings{.width = 960, .height = 540}};
};

TEST_F(ControlsTest, TwoFingersWalkAndLookAtOnce) {
    TestRun::Press(kOnStick, 0);
    PressAndStep(kOnLook, 1);
    TestRun::Move(kOnStick + Vec2(0, 25), 0);
    MoveAndStep(kOnLook + Vec2(30, 0), 1);
    EXPECT_EQ(Look(), Vec2()) << "the first movement is not written";
    MoveAndStep(kOnLook + Vec2(40, 4), 1);
    // 25 of 50 pixels is half the range, and sens 2 makes it 1.
    EXPECT_EQ(Walk(), Vec2(0, 1));
    // Only the last movement counts: 10 and 4 pixels times 0.5.
    EXPECT_EQ(Look(), Vec2(5, 2));

    // Lifting one finger must leave the other control alone.
    TestRun::Release(kOnLook, 1);
    run.Step();
    EXPECT_EQ(Walk(), Vec2(0, 1));
    EXPECT_EQ(Look(), Vec2());
}

TEST_F(ControlsTest, TheJoystickClampsEachAxisButShowsACircle) {
    const Vec2 rest = PixelOf("Knob");
    EXPECT_EQ(rest, PixelOf("Ring"));
    PressAndStep(kOnStick);
    MoveAndStep(kOnStick + Vec2(300, -400));
    // Both axes are beyond the range, so each is clamped to 1 and multiplied by 2.
    EXPECT_EQ(Walk(), Vec2(2, -2));
    EXPECT_LT(glm::distance(PixelOf("Ring"), kOnStick), 0.01F);
    // The offset is 500 pixels long; cut to 50 in the same direction it becomes 30 and -40.
    EXPECT_LT(glm::distance(PixelOf("Knob"), kOnStick + Vec2(30, -40)), 0.01F);

    TestRun::Release(kOnStick);
    run.Step();
    EXPECT_EQ(Walk(), Vec2());
    EXPECT_EQ(PixelOf("Knob"), rest);

    run.GetPlatform().Resize(1920, 1080);
    run.Step();
    PressAndStep(kOnStick);
    MoveAndStep(kOnStick + Vec2(50, 0));
    // With the screen twice as large a pixel is a whole canvas unit and the range is 100 pixels,
    // so 50 pixels give half of 2.
    EXPECT_EQ(Walk(), Vec2(1, 0));
    EXPECT_LT(glm::distance(PixelOf("Ring"), kOnStick), 0.01F);
}

TEST_F(ControlsTest, AFingerMayLandInTheFrameInWhichTheJoystickAppears) {
    const Ref<SceneObject> fresh = Copy(run.Object("Stick"), run.Object("Canvas"));
    // The copy has not been through a frame yet, so it is laid out by hand to have a box that the
    // finger can hit.
    fresh->Get<Rect>()->LayOutNow();
    PressAndStep(kOnStick);
    EXPECT_TRUE(fresh->Get<Joystick2>()->pointerDown);
}

TEST_F(ControlsTest, BlockersZeroTheJoystickAndFreezeTheLook) {
    run.Get<SwipeLook>("Look")->useBlockers = true;
    TestRun::Press(kOnStick, 0);
    PressAndStep(kOnLook, 1);
    TestRun::Move(kOnStick + Vec2(50, 0), 0);
    MoveAndStep(kOnLook + Vec2(10, 0), 1);
    MoveAndStep(kOnLook + Vec2(20, 0), 1);

    TestRun::Press(kOnButton, 2);
    MoveAndStep(kOnLook + Vec2(90, 0), 1);
    EXPECT_EQ(Walk(), Vec2());
    // The finger went 70 pixels further, which would give 35, but the look keeps the 5 of the last
    // free movement.
    EXPECT_EQ(Look(), Vec2(5, 0));
    EXPECT_EQ(StateOf("Drop"), "held down");

    TestRun::Release(kOnButton, 2);
    run.Step();
    EXPECT_EQ(Walk(), Vec2()) << "it blocks to the end of the frame of its release";
    EXPECT_EQ(StateOf("Drop"), "free up");
    run.Step();
    // The first finger never left the stick, so walking resumes without a new press.
    EXPECT_EQ(Walk(), Vec2(2, 0));
}

TEST_F(ControlsTest, ALookTouchMustBeginAndStayInTheZone) {
    // The first start lies outside the zone, and moving into it later must not begin a look.
    for (const Vec2& start : {Vec2(10, 10), kOnLook}) {
        PressAndStep(start);
        MoveAndStep(kOnLook + Vec2(10, 0));
        MoveAndStep(kOnLook + Vec2(20, 0));
        EXPECT_EQ(Look().x, start == kOnLook ? 5 : 0);
        // This point is left of the zone, so the movement is dropped instead of turning the view
        // by 320 pixels.
        MoveAndStep({400, 10});
        EXPECT_EQ(Look(), Vec2());
        TestRun::Release({400, 10});
        run.Step();
    }
}

TEST_F(ControlsTest, KeysWalkAndHidingTheControlsLeavesNothingStuck) {
    Input::Feed(InputEvent::KeyDown(Key::W));
    PressAndStep(kOnLook, 1);
    MoveAndStep(kOnLook + Vec2(10, 0), 1);
    EXPECT_EQ(Walk(), Vec2(0, 2));
    // Without blockers the button no longer stops the walk, so all three controls are active when
    // the canvas goes.
    run.Get<Joystick2>("Stick")->blockers.clear();
    TestRun::Press(kOnButton, 2);
    MoveAndStep(kOnLook + Vec2(20, 0), 1);

    // The key and both fingers are still down, so the controls themselves must clear what they
    // wrote.
    run.Object("Canvas").SetActive(false);
    run.Step();
    EXPECT_EQ(Walk(), Vec2());
    EXPECT_EQ(Look(), Vec2());
    EXPECT_EQ(StateOf("Drop"), "free up");
}

}  // namespace
}  // namespace qh
