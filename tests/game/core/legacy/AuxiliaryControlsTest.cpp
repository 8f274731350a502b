/*
 * Plays touches and keys against on-screen controls and checks what reaches the Horizontal and
 * Vertical axes. Each test hands component text to Load, which wraps it in a canvas beside a Lamp
 * object that pointer callbacks can switch on or off. Axes reads the values as they stand between
 * frames, while AxesDuringDrag samples them inside the drag event, because some controls put out a
 * value for a single frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerListener.h"
#include "game/core/input/InputManager.h"
#include "game/core/legacy/AxisController.h"
#include "game/core/legacy/Joystick.h"
#include "support/TestRun.h"

namespace qh {
namespace {

// Half of the 1920 by 1080 screen that run is created with, so the two have to change together.
constexpr Vec2 kMiddle{960, 540};

/// One control, 400 pixels square, in the middle of the screen.
class AuxiliaryControls : public testing::Test {
protected:
    void Load(const std::string& components, const std::string& children = "") {
        run.Load(
            "- {name: Lamp}\n- {name: Canvas, components: {Canvas: {}}, children: [{name: Control, components: "
            "{Rect: {size: 400}, " +
            components + "}, children: [" + children + "]}]}");
        run.Step();
    }

    static Vec2 Axes() {
        return {InputManager::Instance().GetAxis("Horizontal"), InputManager::Instance().GetAxis("Vertical")};
    }

    /// What the axes held right after the control heard a drag, before the end of that frame cleared them.
    Vec2 AxesDuringDrag(Vec2 delta) {
        const Ref<PointerListener> listener = run.Object("Control").Add<PointerListener>();
        // The handler stays attached after this method returns, so later drags in the same test
        // overwrite seen as well.
        listener->onDrag.Add({listener, [this] { seen = Axes(); }});
        TestRun::Press(kMiddle);
        TestRun::Move(kMiddle + delta);
        run.Step(2);
        return seen;
    }

    Vec2 seen;
    TestRun run{SimulationSettings{.width = 1920, .height = 1080}};
};

TEST_F(AuxiliaryControls, TheFixedJoystickHoldsOnlyTheAxisItIsToldTo) {
    Load("Joystick: {sens: 2, holdX: true, invertY: true}");
    // The knob travels at most 100 pixels, so x gives 100 / 100 * 2 = 2. The y offset loses its
    // fraction, giving 50 / 100 * 2 = 1, which is then inverted.
    EXPECT_EQ(AxesDuringDrag({250, 50.9F}), Vec2(2, -1));
    TestRun::Release(kMiddle + Vec2(250, 50));
    run.Step();
    // Release returns y to zero, while holdX keeps both the x value and the knob's 100 pixel
    // offset.
    EXPECT_EQ(Axes(), Vec2(2, 0));
    EXPECT_EQ(run.Object("Control").GetTransform().Position(), Vec3(1060, 540, 0));

    run.Get<Joystick>("Control")->MovementRange = 0;
    EXPECT_EQ(AxesDuringDrag({10, 10}), Vec2());
}

TEST_F(AuxiliaryControls, ASwipeLastsOneFrameAndReportsItsRelease) {
    Load(
        "SwipeInput: {axesToUse: OnlyHorizontal, onPointerUp: [{target: Lamp, call: SceneObject.SetActive, with: "
        "false}]}");
    EXPECT_EQ(AxesDuringDrag({10, 20}), Vec2(-10, 0));
    EXPECT_EQ(Axes(), Vec2());
    TestRun::Release(kMiddle);
    run.Step();
    EXPECT_FALSE(run.Object("Lamp").IsActive());
}

TEST_F(AuxiliaryControls, TheDraggedLookAppliesItsSensitivityTwiceUnlessBlocked) {
    Load("SwipeLook2: {sens: 2, useBlockers: true, blockers: [Blocker]}",
         "{name: Blocker, components: {Rect: {position: [-600, 0], size: 100}, UIBlocker: {}}}");
    // The drag is scaled by 0.1 and twice by 2, which makes 4 and 8, and x changes sign.
    EXPECT_EQ(AxesDuringDrag({10, 20}), Vec2(-4, 8));
    EXPECT_EQ(Axes(), Vec2());
    TestRun::Press(kMiddle - Vec2(600, 0), 1);
    run.Step();
    TestRun::Move(kMiddle);
    run.Step();
    // The first listener heard this drag too and replaced the (-4, 8) in seen. Zero shows that the
    // finger on the blocker silenced the look.
    EXPECT_EQ(seen, Vec2());
}

TEST_F(AuxiliaryControls, KeysRampAnAxisThatThenDiesAway) {
    Load("AxisController: {axisName: Vertical, range: [-0.5, 1], sens: 2, grav: 1, keys: [E, Q, Space]}",
         "{name: Nameless, components: {AxisController: {}}}");
    EXPECT_FALSE(run.Get<AxisController>("Nameless"));
    Input::Feed(InputEvent::KeyDown(Key::Q));
    run.Step(1, 0.1F);
    EXPECT_FLOAT_EQ(Axes().y, -0.2F);
    // Five more steps at 0.2 each would reach -1.2, but the range stops the axis at -0.5. The
    // frame after the release then halves it.
    run.Step(5, 0.1F);
    Input::Feed(InputEvent::KeyUp(Key::Q));
    run.Step();
    EXPECT_FLOAT_EQ(Axes().y, -0.25F);
}

TEST_F(AuxiliaryControls, APairOfButtonsDrivesOneAxis) {
    Load("AxisControllerUIButton: {axisName: Vertical, positive: ., negative: Minus}",
         "{name: Minus, components: {Rect: {position: [-600, 0], size: 100}, "
         "AxisControllerUIButton: {axisName: Vertical, sens: -3}}}");
    TestRun::Press(kMiddle - Vec2(600, 0), 0);
    run.Step(1, 0.1F);
    EXPECT_FLOAT_EQ(Axes().y, -0.3F);
    // A second finger, so that the first one keeps holding Minus.
    TestRun::Press(kMiddle, 1);
    run.Step(1, 0.1F);
    EXPECT_FLOAT_EQ(Axes().y, -0.2F);
}

TEST_F(AuxiliaryControls, TheScrollBarHasADeadZone) {
    Load("Picture: {}, Slider: {}, AxisControllerScrollbar: {axis: Horizontal, deadZone: 0.2, zeroColor: '#000000'}");
    // Half the bar is 200 pixels, so -80 is a share of 0.4, and the part beyond the dead zone is
    // stretched: (0.4 - 0.2) / (1 - 0.2) = 0.25. An offset of 30 is 0.15 and stays inside the
    // zone.
    for (const auto& [offset, expected] : {std::pair{199.9F, 1.0F}, {30, 0}, {-30, 0}, {-80, -0.25F}}) {
        run.Tap(kMiddle + Vec2(offset, 0));
        EXPECT_NEAR(Axes().x, expected, 0.001) << offset;
    }
    EXPECT_NEAR(run.Get<Picture>("Control")->color.b, 0.5, 0.001);
}

TEST_F(AuxiliaryControls, ARegionHearsPressesInsideAndReleasesAnywhere) {
    Load(
        "OnMouseEvents: {region: [0.5, 0.5, 1, 1], "
        "onMouseDown: [{target: Lamp, call: SceneObject.SetActive, with: false}], "
        "onMouseUp: [{target: Lamp, call: SceneObject.SetActive, with: true}]}");
    // The region starts at exactly (960, 540), so the first point lies one pixel outside it and
    // the second on its included corner.
    for (const Vec2& at : {kMiddle - 1.0F, kMiddle}) {
        TestRun::Press(at);
        run.Step();
        EXPECT_EQ(run.Object("Lamp").IsActive(), at != kMiddle);
        TestRun::Release({1, 1});
        run.Step();
        EXPECT_TRUE(run.Object("Lamp").IsActive());
    }
}

}  // namespace
}  // namespace qh
