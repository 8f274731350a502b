/*
 * Feeds raw touches, keys and stick movements and checks what Input reports frame by frame. Events
 * are only queued when they are fed; a step turns them into the state that the game sees. The
 * tests look at the hard cases: a press and release within one frame, a second finger, and the
 * loss of focus with things still held.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/TestRun.h"

namespace qh {
namespace {

TEST(Input, ATouchShorterThanAFrameIsSpreadOverTwo) {
    TestRun run;
    TestRun::Press({10, 20});
    TestRun::Move({15, 20});
    TestRun::Release({18, 24});

    // Only the press is shown in this frame, still at its first place; the move and the release
    // wait for the next one, so the game sees both edges.
    run.Step();
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld() && !Input::PointerWentUp());

    run.Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    // The move and the release are taken together: from (10, 20) to (18, 24).
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(8, 4));
    EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerHeld() && !Input::PointerWentDown());

    run.Step();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::PointerWentUp());
}

TEST(Input, ASecondFingerLeavesThePrimaryPointerAlone) {
    TestRun run;
    TestRun::Press({10, 10}, 4);
    run.Step();
    TestRun::Press({500, 500}, 7);
    run.Step();
    // The second finger went down in this frame, but the pointer follows the first one and must
    // not report a press.
    EXPECT_FALSE(Input::PointerWentDown());
    TestRun::Release({510, 500}, 7);
    run.Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Resting);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_TRUE(Input::PointerHeld() && !Input::PointerWentUp());
}

TEST(Input, AKeyStrokeInsideOneFrameShowsBothEdges) {
    TestRun run;
    Input::Feed(InputEvent::KeyDown(Key::Space));
    Input::Feed(InputEvent::KeyUp(Key::Space));
    // Both edges were fed before this step, yet the key reads as held here and goes up one frame
    // later.
    run.Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Space) && Input::KeyHeld(Key::Space));
    run.Step();
    EXPECT_TRUE(Input::KeyWentUp(Key::Space) && !Input::KeyHeld(Key::Space));
    EXPECT_EQ(KeyName(Key::DownArrow), "DownArrow");
}

TEST(Input, KeysAndTheStickDriveTheAxesUntilFocusIsLost) {
    TestRun run;
    Input::Feed(InputEvent::Stick({0.1F, -1}));
    run.Step();
    // A stick at 0.1 counts as being at rest, while the full -1 of the other axis passes through
    // unchanged.
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), -1);

    Input::Feed(InputEvent::KeyDown(Key::A));
    TestRun::Press({10, 10});
    run.Step();
    EXPECT_EQ(Input::Axis("Horizontal"), -1);

    // Pressed in the same frame in which the focus goes, so this finger has to be dropped along
    // with the one already held.
    TestRun::Press({50, 50}, 1);
    Input::Feed(InputEvent::FocusLost());
    run.Step();
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
    EXPECT_LT(Input::PointerPosition().x, 0) << "a cancelled touch must not read as a tap";
    // A cancelled touch is shown for one frame, so the game can react to it, and is then gone.
    run.Step();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace qh
