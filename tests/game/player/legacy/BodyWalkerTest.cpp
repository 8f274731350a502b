/*
 * Takes one walker through walking, running, jumping and landing in a single run, where each part
 * starts from the position and the keys that the last one left.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "support/TestRun.h"

namespace qh {
namespace {

TEST(BodyWalker, WalksRunsJumpsAndLands) {
    TestRun run;
    run.Load(R"(
        - {position: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}
        - name: Walker
          children: [{name: Eyes, position: [0, 1.6, 0], components: {Camera: }}]
          components:
            CapsuleMover: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}
            SoundSource:
            FPSWBController: {footstepSounds: [sounds/switch.ogg], landSound: sounds/splat.ogg}
            AxisController: {axisName: Vertical, keys: [W, S], range: [-1, 1], sens: 100, grav: 10}
        - components: {Canvas: }
          children: [{name: Jump, components: {Rect: {size: 200}, UIButton: {btnName: Jump}}}])");
    const Transform& walker = run.Object("Walker").GetTransform();
    const Transform& eyes = run.Object("Eyes").GetTransform();

    // The key stays down until it is fed as released, so she walks on through the running part
    // too.
    Input::Feed(InputEvent::KeyDown(Key::W));
    run.StepSeconds(1);
    EXPECT_NEAR(walker.Position().z, 5, 0.3F);
    EXPECT_NE(eyes.LocalPosition(), Vec3(0, 1.6F, 0)) << "the head bobs";

    Input::Feed(InputEvent::KeyDown(Key::LeftShift));
    run.StepSeconds(1.1F);
    // She has walked 5 in the first second, and 1.1 seconds at 10 a second add 11.
    EXPECT_NEAR(walker.Position().z, 16, 0.5F);
    EXPECT_EQ(Camera::Main()->fieldOfView, 63);

    // Released first, so that the jump is made without the key.
    Input::Feed(InputEvent::KeyUp(Key::W));
    run.Tap(run.Get<Rect>("Jump")->WorldPosition());
    // The three waits must keep this order, as each goes on from where the last ended: up, back to
    // the ground, and then the dip of the head from 1.6 to below 1.52.
    EXPECT_TRUE(run.StepUntil([&] { return walker.Position().y > 1.2F; }, 1));
    EXPECT_TRUE(run.StepUntil([&] { return walker.Position().y < 0.05F; }, 1));
    EXPECT_TRUE(run.StepUntil([&] { return eyes.LocalPosition().y < 1.52F; }, 0.5F)) << "the head dips on landing";
}

}  // namespace
}  // namespace qh
