/*
 * Tests both what is listed for drawing and what ends up on screen. The Rendering tests run
 * without graphics and read the draw list that Frame() builds from the main camera. The Drawing
 * tests repeat at each quality level with graphics on, draw a frame, and compare the colour read
 * back at the pixel where a world point projects. Both add their objects to the camera that
 * SailScene has loaded.
 */
#include <gmock/gmock.h>

#include "engine/data/Copy.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/Renderer.h"
#include "engine/render/SailScene.h"
#include "engine/render/gl/Target.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/model/Patches.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Random.h"

namespace qh {
namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 64;

class Rendering : public SailScene {
protected:
    explicit Rendering(bool graphics = false) : SailScene(kWidth, kHeight, graphics) {}

    const DrawList& Frame() { return builder.Build(*Camera::Main(), {kWidth, kHeight}); }
};

TEST_F(Rendering, CameraProjectsFromTheLowerLeftAndBack) {
    Place("Eye").SetPose({0, 1, 0}, Euler(0, 90, 0));
    const Camera& camera = *Camera::Main();

    // From the eye at (0, 1, 0), looking along +x, this is 4 ahead, 2 up and 4 to the right. At
    // depth 4 the screen's half-height is 4 and its half-width 8, so it shows at 64 + 32 = 96 and
    // 32 + 16 = 48. Its distance is sqrt(16 + 4 + 16) = 6, the factor for the ray.
    const Vec3 upAndRight(4, 3, -4);
    EXPECT_LT(glm::distance(camera.WorldToScreen(upAndRight), Vec3(96, 48, 4)), 1e-3F);
    EXPECT_LT(camera.WorldToScreen({-4, 1, 0}).z, 0);
    const Ray ray = camera.RayThroughScreen({96, 48});
    EXPECT_LT(glm::distance(ray.origin + ray.direction * 6.0F, upAndRight), 1e-3F);
}

TEST_F(Rendering, ACopiedSkinFollowsItsOwnBones) {
    run.Load("[{name: Boat, model: sail.glb, nodes: {Sail: {components: {MeshVisual: {enabled: false}}}}}]");
    EXPECT_EQ(run.Object("Sail").tag, "Floor");
    const Ref<SceneObject> copy = Copy(run.Object("Boat"));
    EXPECT_TRUE(Frame().meshes.empty());

    copy->Find("Skin")->SetActive(true);
    // This puts the first boat's bone behind the camera. The copy stays listed, so its skin is
    // culled by where its own bone is.
    Place("Boat/Bone").SetPosition({0, 0, -20});
    EXPECT_EQ(Frame().meshes.size(), 1U);
    copy->Find("Bone")->GetTransform().SetPosition({0, 0, -20});
    EXPECT_TRUE(Frame().meshes.empty());
}

TEST_F(Rendering, AnotherRoomShowsOnlyThroughAnOpenDoorway) {
    run.Load(R"(
- {components: {Zone: {size: 10}}}
- {position: [0, 0, 10], components: {Zone: {size: 10}}}
- {name: Leaf, position: [0, 0, 5]}
- {position: [0, 0, 5], components: {Portal: {size: [2, 3], door: Leaf}}}
- {name: Thing, model: sail.glb, scale: 0.1}
)");
    // The rooms meet at z = 5, where the doorway spans x from -1 to 1. The sight line to (4, 0,
    // 10) crosses there at x = 2 and is blocked; the one from (0, 0, 4) to (2, 0, 7) crosses at
    // 0.67 and gets through, though half the doorway is behind the eye.
    const struct {
        const char* what;
        Vec3 eye;
        float yaw;
        Vec3 thing;
        bool open;
        bool seen;
    } cases[] = {
        {"in her room", {}, 0, {3, 0, 4}, false, true},
        {"behind her", {}, 0, {0, 0, -3}, false, false},
        {"behind a shut door", {}, 0, {0, 0, 10}, false, false},
        {"through the doorway", {}, 0, {0, 0, 10}, true, true},
        {"beside the doorway", {}, 0, {4, 0, 10}, true, false},
        {"back through the doorway", {0, 0, 10}, 180, {}, true, true},
        {"from inside the doorway", {0, 0, 4.99F}, 90, {4, 0, 7}, true, true},
        {"through a doorway that is half behind her", {0, 0, 4}, 90, {2, 0, 7}, true, true},
        {"the door itself, from its far side", {0, 0, 10}, 180, {0, 0, 4.9F}, false, true},
        {"in the garden", {}, 0, {20, 0, 20}, false, true},
        {"from outside the house", {0, 0, -20}, 0, {0, 0, 10}, false, true},
    };
    for (const auto& each : cases) {
        Place("Eye").SetPose(each.eye, Euler(0, each.yaw, 0));
        Place("Thing").SetPosition(each.thing);
        Place("Leaf").SetRotation(Euler(0, each.open ? 5 : 0, 0));
        EXPECT_EQ(!Frame().meshes.empty(), each.seen) << each.what;
    }
}

TEST_F(Rendering, SceneryIsCulledInPatchesAndLosesNothingOnScreen) {
    constexpr int kPosts = 1000;
    const auto fence = std::make_shared<Mesh>();
    // 7 and 1000 share no factor, so the posts take each whole x from -500 to 499 once, starting
    // -500, -493, -486.
    for (int post = 0; post < kPosts; ++post) {
        // Out of order, as a file's triangles are.
        const auto x = static_cast<float>(post * 7 % kPosts - kPosts / 2);
        for (const Vec3& corner : {Vec3(x, 0, 5), Vec3(x, 1, 5), Vec3(x + 0.5F, 0, 5)}) {
            fence->indices.push_back(fence->vertices.size());
            fence->vertices.emplace_back().position = corner;
            fence->bounds.Include({corner, corner});
        }
    }
    MeshPart& part = fence->parts.emplace_back();
    part.indexCount = fence->indices.size();
    part.material.shading = Shading::Baked;
    CutIntoPatches(*fence);
    const Ref<SceneObject> object = SceneObject::Create("Fence");
    object->Add<MeshVisual>()->mesh = fence;

    const std::vector<std::uint32_t>& seen = Frame().seenIndices;
    const auto onScreen = [&](std::uint32_t index) { return glm::abs(fence->vertices[index].position.x) < 10; };
    // At depth 5 the screen reaches 10 to either side, which takes in 58 of the 3000 indices.
    // Equal counts rule out lost or doubled ones; the next check, that most of the rest is
    // dropped.
    EXPECT_EQ(std::ranges::count_if(seen, onScreen), std::ranges::count_if(fence->indices, onScreen));
    EXPECT_LT(seen.size(), fence->indices.size() / 3);

    // Turned about z = 10, the fence stands at depth 5 again but faces away, so it is dropped for
    // its facing alone.
    object->GetTransform().SetPose({0, 0, 10}, Euler(0, 180, 0));
    EXPECT_TRUE(Frame().seenIndices.empty()) << "seen from behind";
}

TEST_F(Rendering, ParticlesCatchUpWhenAFrameIsDrawn) {
    run.Load(R"(
- {name: Jet, position: [0, 0, 5], components: {ParticleEmitter: {rate: 20, lifetime: 1, speed: 0, gravity: 1}}}
- {name: Puff, position: [0, 0, 5], components: {ParticleEmitter: {burst: 7, lifetime: 2, destroyWhenDone: true}}}
)");
    const Ref<SceneObject> puff = run.Object("Puff");
    run.StepSeconds(5);
    // No frame has been drawn yet, so an emitter has to finish and be destroyed without one.
    EXPECT_FALSE(puff);

    // A copy of the run's stream from before the frame: drawing must leave the shared stream where
    // it was, or the number of frames drawn would change later random values.
    RandomStream untouched = RunLocal<RandomStream>();
    EXPECT_NEAR(Frame().particles.size(), 20, 1);
    // The first particle is the oldest, just under its lifetime of 1 second, and has fallen nearly
    // half of kGravity.
    EXPECT_NEAR(Frame().particles.front().center.y, -kGravity / 2, 0.6);
    EXPECT_EQ(Random::Value(), untouched.Value());

    run.Get<ParticleEmitter>("Jet")->SetEmitting(false);
    run.StepSeconds(0.5F);
    EXPECT_NEAR(Frame().particles.size(), 10, 1);
    run.StepSeconds(0.6F);
    EXPECT_TRUE(Frame().particles.empty());
}

TEST_F(Rendering, ABlobShadowFallsOnTheFixedSurfaceBelow) {
    run.Load(R"(
- {position: [0, -1.5, 5], components: {BoxCollider: {size: [9, 1, 9]}}}
- {position: [0, -0.5, 5], components: {BoxCollider: {size: [1, 0.1, 1], isTrigger: true}}}
- {position: [0, -0.7, 5], components: {BoxCollider: {size: [1, 0.1, 1]}, Body: {kinematic: true}}}
- {position: [0, 0, 5], components: {BlobShadow: {}}}
)");
    run.Step(2);
    // The fixed box's top is at -1.5 + 0.5 = -1; the trigger and the kinematic box are nearer but
    // must be passed over.
    EXPECT_NEAR(Frame().groundShadows.at(0).center.y, -1, 0.02);
}

/// The same on an offscreen surface, at each quality level.
class Drawing : public Rendering, public testing::WithParamInterface<int> {
protected:
    Drawing() : Rendering(true) { Renderer::Current().SetQuality(GetParam()); }

    /// Draws a frame and gives the colour, as 0xRRGGBB, where a point of the world shows.
    static int ColorAt(Vec3 point) {
        Renderer::Current().Draw(kWidth, kHeight);
        const Pixels pixels = gl::ReadScreen(kWidth, kHeight);
        const glm::ivec2 at(Camera::Main()->WorldToScreen(point));
        // WorldToScreen counts rows from the bottom while the pixels start at the top: kOnSail is
        // at about y 36, so row 63 - 36 = 27.
        const std::uint8_t* pixel = &pixels.bytes.at(((kHeight - 1 - at.y) * kWidth + at.x) * Pixels::kChannels);
        return pixel[0] * 0x10000 + pixel[1] * 0x100 + pixel[2];
    }

    // The model's linear green of 0.2158605 is 0x80 in sRGB.
    static constexpr int kOrange = 0xff8000;
    static constexpr Vec3 kOnSail{0.5F, 0.3F, 2};
};

TEST_P(Drawing, ShowsFrontFacesWhereTheCameraSays) {
    run.Load("[{name: Boat, model: sail.glb, position: [0, 0.3, 2], rotation: [0, 180, 0]}]");
    EXPECT_EQ(ColorAt(kOnSail), kOrange);
    EXPECT_EQ(ColorAt({-0.5F, 0.3F, 2}), 0);
    EXPECT_EQ(ColorAt({1.2F, -0.3F, 2}), 0);

    Place("Boat").SetRotation(kNoRotation);
    EXPECT_EQ(ColorAt({-0.5F, 0.3F, 2}), 0) << "its back";
    Place("Boat").SetLocalScale({-1, 1, -1});
    EXPECT_EQ(ColorAt(kOnSail), kOrange) << "turned by its scale";
    Place("Boat").SetLocalScale({1, 1, -1});
    EXPECT_EQ(ColorAt({-0.5F, 0.3F, 2}), kOrange) << "mirrored";

    run.Object("Skin").SetActive(true);
    Place("Boat").SetLocalScale(Vec3(1));
    Place("Bone").SetPose({0, 0.3F, 2}, Euler(0, 180, 0));
    EXPECT_EQ(ColorAt(kOnSail), kOrange) << "skinned";
}

TEST_P(Drawing, CopiesShareACallAndKeepTheirOwnLook) {
    run.Load(R"(
- {name: Near, model: sail.glb, position: [0, 0.3, 2], rotation: [0, 180, 0]}
- {name: Far, model: sail.glb, position: [0, 0.6, 4], rotation: [0, 180, 0], scale: 2,
   nodes: {Sail: {components: {MeshVisual: {color: '#00ff00'}}}}}
)");
    EXPECT_EQ(ColorAt(kOnSail), kOrange);
    // Far has twice Near's distance and size, so both cover the same pixels; one call draws the
    // two triangles despite their different colours.
    EXPECT_EQ(gl::Drawn().drawCalls, 1);
    EXPECT_EQ(gl::Drawn().triangles, 2);

    MeshVisual& near = *run.Get<MeshVisual>("Near/Sail");
    near.SetFloat("_DecalIntensity", 1);
    int stained = 0;
    for (int step = 1; step < 10; ++step) {
        stained += ColorAt({0.15F * static_cast<float>(step), 0.3F, 2}) != kOrange ? 1 : 0;
    }
    EXPECT_GT(stained, 0);
    near.SetFloat("_DecalIntensity", 0);

    near.material.emplace();
    near.material->shading = Shading::Unlit;
    near.material->color = kBlue.WithAlpha(0.25F);
    near.material->transparent = true;
    // Far shows as orange times green, 0x008000. A quarter of blue over it leaves 0.75 * 0x80 =
    // 0x60 green and adds 0.25 * 0xff = 0x40 blue.
    EXPECT_EQ(ColorAt(kOnSail), 0x006040);
}

TEST_P(Drawing, WhatIsDrawnInFrontShowsThroughAWall) {
    run.Load(R"(
- {model: sail.glb, position: [0, 0.3, 2], rotation: [0, 180, 0]}
- {components: {DrawnInFront: {}}, children: [{model: sail.glb, position: [0, 0.6, 4], rotation: [0, 180, 0], scale: 2,
   nodes: {Sail: {components: {MeshVisual: {color: '#00ff00'}}}}}]}
)");
    EXPECT_EQ(ColorAt(kOnSail), 0x008000);
}

// Range leaves out its end, so the levels run from 0 to kQualityLevels - 1.
INSTANTIATE_TEST_SUITE_P(QualityLevels, Drawing, testing::Range(0, Renderer::kQualityLevels));

}  // namespace
}  // namespace qh
