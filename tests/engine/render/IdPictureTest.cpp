/*
 * Asks an id picture which object, and which world point, shows at a pixel, for sails placed
 * before a camera at the origin. Each check through At() builds a fresh draw list and redraws the
 * picture, so changes to the scene count at once. The last fixture has the renderer draw first, to
 * show that picking still finds the mesh data.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/Renderer.h"
#include "engine/render/SailScene.h"
#include "engine/render/picking/IdPicture.h"
#include "engine/scene/RunLocal.h"

namespace qh {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;
constexpr Vec3 kOnSail{0.5F, 0.3F, 2};

/// The renderer's scene, seen as an id picture.
class Picking : public SailScene {
protected:
    explicit Picking(bool graphics = false) : SailScene(kWidth, kHeight, graphics) {}

    /// What is drawn where a point of the world shows, as the list from the camera says, culled for another view.
    const SceneObject* At(Vec3 point) {
        const View seen = Camera::Main()->DrawnView({kWidth, kHeight});
        // A list for a view turned half round would lose the sail if it were culled;
        // Culling::Listing has to keep it.
        View elsewhere = seen;
        elsewhere.rotation = Euler(0, 180, 0);
        picture.Draw(builder.Build(elsewhere, Culling::Listing), seen);
        const Vec3 viewport = seen.ToViewport(point);
        return picture.At(static_cast<int>(viewport.x * kWidth), static_cast<int>(viewport.y * kHeight));
    }

    IdPicture picture;
};

TEST_F(Picking, ShowsTheObjectOfEachFrontFace) {
    run.Load("[{name: Boat, model: sail.glb, position: [0, 0.3, 2], rotation: [0, 180, 0]}]");
    const SceneObject* sail = &run.Object("Boat/Sail");
    EXPECT_EQ(At(kOnSail), sail);
    EXPECT_EQ(At({-0.5F, 0.3F, 2}), nullptr);
    // Within the sail's bounding box but off the triangle: 1.2 along, it reaches 0.4 below its
    // middle, and this point is 0.6 below.
    EXPECT_EQ(At({1.2F, -0.3F, 2}), nullptr);

    Place("Boat").SetRotation(kNoRotation);
    EXPECT_EQ(At({-0.5F, 0.3F, 2}), nullptr) << "its back";
    Place("Boat").SetLocalScale({-1, 1, -1});
    EXPECT_EQ(At(kOnSail), sail) << "turned by its scale";
    // The sail is flat at z 0, so this scale moves no corner; its negative determinant alone
    // decides that the other side is now the front.
    Place("Boat").SetLocalScale({1, 1, -1});
    EXPECT_EQ(At({-0.5F, 0.3F, 2}), sail) << "mirrored";

    Place("Boat").SetLocalScale(Vec3(1));
    run.Get<MeshVisual>("Boat/Sail")->material.emplace().twoSided = true;
    EXPECT_EQ(At({-0.5F, 0.3F, 2}), sail) << "two-sided";

    run.Object("Skin").SetActive(true);
    run.Object("Sail").SetActive(false);
    Place("Bone").SetPose({0, 0.3F, 2}, Euler(0, 180, 0));
    EXPECT_EQ(At(kOnSail), &run.Object("Boat/Skin")) << "skinned";
    run.Get<MeshVisual>("Boat/Skin")->SetEnabled(false);
    EXPECT_EQ(At(kOnSail), nullptr) << "disabled";
}

TEST_F(Picking, TheNearestCoversTheRestUnlessOneIsDrawnInFront) {
    // Near and Far both lie on the line through kOnSail, which meets Far at (1, 0.6, 4). Beside
    // stands in the plane x = -0.3 from depth 0 to 2, so two of its corners have no depth to
    // divide by and it must be clipped.
    run.Load(R"(
- {name: Near, model: sail.glb, position: [0, 0.3, 2], rotation: [0, 180, 0]}
- {name: Far, model: sail.glb, position: [-1, 0.6, 4], rotation: [0, 180, 0], scale: 2}
- {name: Beside, model: sail.glb, position: [-0.3, 0, 0], rotation: [0, 90, 0]}
)");
    const SceneObject* near = &run.Object("Near/Sail");
    EXPECT_EQ(At(kOnSail), near);
    EXPECT_EQ(At({-0.5F, 0.6F, 4}), &run.Object("Far/Sail")) << "beside the near one";
    const Vec3 viewport = Camera::Main()->DrawnView({kWidth, kHeight}).ToViewport(kOnSail);
    const Vec3 drawn = picture.PointAt(static_cast<int>(viewport.x * kWidth), static_cast<int>(viewport.y * kHeight));
    EXPECT_NEAR(drawn.z, 2, 1e-3F);
    // A pixel is 4 / 32 = 0.125 wide at depth 2, so its middle is at most 0.088 from a point in
    // it.
    EXPECT_NEAR(glm::distance(drawn, kOnSail), 0, 0.1F) << "within a pixel";

    run.Load(
        "[{components: {DrawnInFront: {}}, children: [{name: Over, model: sail.glb, position: [0, 0.6, 4], "
        "rotation: [0, 180, 0], scale: 2}]}]");
    EXPECT_EQ(At(kOnSail), &run.Object("Over/Sail"));

    const auto onlyNear = [near](const MeshDraw& draw) { return draw.owner == near; };
    picture.Draw(builder.Build(Camera::Main()->DrawnView({kWidth, kHeight})), picture.Seen(), onlyNear);
    EXPECT_EQ(picture.At(static_cast<int>(viewport.x * kWidth), static_cast<int>(viewport.y * kHeight)), near);
}

/// Drawn on an offscreen surface first, which is handed the meshes' vertices.
class PickingWhileDrawing : public Picking {
protected:
    // The run exists once the base is built, and sail.glb is loaded later, in the test, so the
    // setting comes in time.
    PickingWhileDrawing() : Picking(true) { RunLocal<MeshKeeping>().keepsVertices = true; }
};

TEST_F(PickingWhileDrawing, StillHasTheMeshes) {
    run.Load("[{name: Boat, model: sail.glb, position: [0, 0.3, 2], rotation: [0, 180, 0]}]");
    Renderer::Current().Draw(kWidth, kHeight);
    EXPECT_EQ(At(kOnSail), &run.Object("Boat/Sail"));

    run.Object("Skin").SetActive(true);
    run.Object("Sail").SetActive(false);
    Place("Bone").SetPose({0, 0.3F, 2}, Euler(0, 180, 0));
    Renderer::Current().Draw(kWidth, kHeight);
    EXPECT_EQ(At(kOnSail), &run.Object("Boat/Skin")) << "hung on its bones";
}

}  // namespace
}  // namespace qh
