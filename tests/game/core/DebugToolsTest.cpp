/*
 * Loads tiny scenes that hold debugging components and drives them by direct calls, a key event or
 * a local HTTP server. Each test has a run of its own and steps frames where the effect takes time
 * to show.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "game/core/debug/BoneCopyPaster.h"
#include "game/core/debug/Test.h"
#include "game/core/debug/Varnok.h"
#include "game/core/input/InputManager.h"
#include "support/LoopbackServer.h"
#include "support/TestRun.h"

namespace qh {
namespace {

TEST(DebugTools, ACopiedPoseIsPastedBack) {
    TestRun run;
    run.Load(
        "[{name: Rig, components: {BoneCopyPaster: , BoneDebug: }, children: [{name: Bone, position: [1, 2, 3]}]}]");
    run.Get<BoneCopyPaster>("Rig")->Copy();
    // Position and rotation both leave the copied pose, so a paste that restored just one of them
    // would fail below.
    run.Object("Bone").GetTransform().SetLocalPose(Vec3(0), Euler(0, 90, 0));
    run.Step();
    run.Get<BoneCopyPaster>("Rig")->Paste();
    EXPECT_EQ(run.Object("Bone").GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(run.Object("Bone").GetTransform().Rotation(), kNoRotation);
}

TEST(DebugTools, AButtonRowRunsOnceAtATime) {
    TestRun run;
    run.Load(
        "[{name: Tool, components: {InputManager: {buttons: [Act]}, Test: {buttons: [Act, Act], delays: [0.5]}}}]");
    int presses = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Execute is called again in all 40 frames, also while the row is still running.
        run.Get<qh::Test>("Tool")->Execute();
        run.Step();
        presses += InputManager::Instance().GetButtonDown("Act") ? 1 : 0;
    }
    // The row names Act twice, so a single run gives two presses; the repeated calls must add
    // none.
    EXPECT_EQ(presses, 2);
}

TEST(DebugTools, TheSpaceKeySpawnsACopy) {
    TestRun run;
    run.Load("[{name: Tool, components: {Spawner: {spawnPoint: ., original: templates/items/item.yaml}}}]");
    Input::Feed(InputEvent::KeyDown(Key::Space));
    run.Step(3);
    // Three frames pass after one key press, and still a single body exists.
    ASSERT_EQ(FindAll<Body>().size(), 1);
    EXPECT_NEAR(FindFirst<Body>()->GetTransform().Position().z, 0.5F, 0.01F);
}

TEST(DebugTools, TheFormGoesOnlyToAnEndpointThatTheSceneSet) {
    LoopbackServer server;
    server.Answer(200, "");
    TestRun run;
    run.Load("[{name: Tool, components: {Varnok: }}]");
    // No endpoint is set yet, so this call must send nothing.
    run.Get<Varnok>("Tool")->Upload();
    run.Get<Varnok>("Tool")->endpoint = server.Url("");
    run.Get<Varnok>("Tool")->Upload();
    run.StepUntil(
        [&server] {
            // The request needs real time to reach the server, so each check pauses briefly
            // instead of racing through the frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !server.Requests().empty();
        },
        60);
    // ElementsAre with one matcher demands exactly one request, which also proves that the first
    // Upload stayed silent.
    EXPECT_THAT(server.Requests(), testing::ElementsAre(testing::ContainsRegex("POST /myform.*myField=myData")));
}

}  // namespace
}  // namespace qh
