/*
 * Plays the game through touches: buttons are tapped at the middle of their boxes, the view is
 * turned by swipes and walking goes through the on-screen joystick. Turn measures the angle that
 * is left before each swipe and corrects it with the next. Use combines LookAt with TapButton, and
 * WalkTo combines LookAt with WalkUntil. The helpers step the run themselves, so game time passes
 * while they work.
 */
#include "game/GameFixture.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"

namespace qh {
namespace {

constexpr int kMostSwipes = 12;
constexpr float kCloseEnough = 0.5F;  ///< Degrees.
constexpr float kPixelsPerDegree = 4;
// A turn of 90 degrees asks for 360 pixels and is cut to 250; what remains is measured again
// before the next swipe.
constexpr float kLongestSwipe = 250;  ///< Pixels.
constexpr Vec2 kSwipeStart{760, 380};
constexpr Vec2 kRunUp{280, 0};
constexpr float kViewSettling = 0.3F;  ///< Seconds.
constexpr float kFullTilt = 100;       ///< Pixels.

}  // namespace

std::string GameFixture::Text(std::string_view path) const {
    return run.Get<Label>(path)->text;
}

Vec2 GameFixture::Middle(std::string_view element) const {
    return run.Get<Rect>(element)->WorldBox().Centre();
}

void GameFixture::TapButton(std::string_view button, float thenWait) {
    // A failed ASSERT leaves this helper alone: the button is not tapped and no time passes, but
    // the calling test goes on.
    ASSERT_TRUE(Shown(button)) << button;
    run.Tap(Middle(button));
    run.StepSeconds(thenWait);
}

void GameFixture::Turn(float yaw, float pitch) {
    // The count bounds the loop; a view that is still off after the last swipe raises no failure
    // here.
    for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
        const Vec3 view = EulerAngles(Walker().pivot->Rotation());
        // The remainder picks the shorter way round: from -170 to 170 degrees it gives -20, not
        // 340. Pitch is subtracted the other way because positive is down while pixels grow
        // upwards.
        const Vec2 left(std::remainder(yaw - view.y, 360), std::remainder(view.x - pitch, 360));
        if (glm::length(left) < kCloseEnough) {
            return;
        }
        // The first movement of a swipe turns nothing, so it can be long enough not to count as a tap.
        const Vec2 end = kSwipeStart + glm::clamp(left * kPixelsPerDegree, -kLongestSwipe, kLongestSwipe);
        TestRun::Press(kSwipeStart + kRunUp);
        // The finger lands at x 1040, moves to 760 and then to the end, with a step after each so
        // that the game sees every position in a frame of its own.
        for (const Vec2& pixel : {kSwipeStart, end}) {
            run.Step();
            TestRun::Move(pixel);
        }
        run.Step();
        TestRun::Release(end);
        // The view must come to rest before the next pass measures it, or the correction would be
        // too large.
        run.StepSeconds(kViewSettling);
    }
}

void GameFixture::LookAt(Vec3 point) {
    const Vec3 angles = EulerAngles(RotationFacing(point - Walker().pivot->Position()));
    // The angles hold pitch in x and yaw in y, the reverse of the order that Turn takes.
    Turn(angles.y, angles.x);
}

void GameFixture::LookAt(const SceneObject& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    LookAt(collider ? collider->WorldVolume().center : object.GetTransform().Position());
}

void GameFixture::Use(const SceneObject& object, float thenWait) {
    SCOPED_TRACE(object.Path());
    LookAt(object);
    run.StepSeconds(0.1F);
    TapButton("ActButton", thenWait);
}

void GameFixture::Walk(Vec2 direction, float seconds) {
    // The condition is never met, so the walk lasts for the whole time.
    WalkUntil([] { return false; }, seconds, direction);
}

bool GameFixture::WalkUntil(const std::function<bool()>& done, float seconds, Vec2 direction) {
    const Vec2 middle = Middle("JoystickRing");
    TestRun::Press(middle);
    run.Step();
    TestRun::Move(middle + direction * kFullTilt);
    const bool happened = run.StepUntil(done, seconds);
    // The extra step lets the game see the release before the caller goes on.
    TestRun::Release(middle);
    run.Step();
    return happened;
}

void GameFixture::WalkTo(Vec3 place) {
    const Vec3 way = Normalized(Flattened(place - Position()));
    // The target is level with the pivot, so she looks straight ahead and a forward tilt follows
    // the way.
    LookAt(Walker().pivot->Position() + way);
    // The distance is measured along the first direction and has a sign, so overshooting also ends
    // the walk: 0.3 left and then -0.2 counts as arrived.
    EXPECT_TRUE(WalkUntil([&] { return glm::dot(place - Position(), way) < 0.1F; })) << place.x << ", " << place.z;
}

}  // namespace qh
