/*
 * Loads tiny scenes to check two helpers: one switches a list of objects on and off together, the
 * other keeps a sign turned to the camera.
 */
#include <gtest/gtest.h>

#include "game/interface/hud/legacy/HideUI.h"
#include "support/TestRun.h"

namespace qh {
namespace {

TEST(HideUI, ShowsOrHidesTheWholeListTogether) {
    TestRun run;
    run.Load(R"(
        - {name: Shown}
        - {name: Hidden, active: false}
        - {name: Hider, components: {HideUI: {list: [Shown, Hidden]}}})");
    HideUI& hider = *run.Get<HideUI>("Hider");
    for (const bool shown : {false, true}) {
        // The list starts with one object active and one not, so toggling each by itself would
        // leave them different after the first call.
        hider.Switch();
        EXPECT_EQ(hider.state, shown);
        EXPECT_EQ(run.Object("Shown").IsActive(), shown);
        EXPECT_EQ(run.Object("Hidden").IsActive(), shown);
    }
}

TEST(WorldLabel, FacesTheCameraAboveItsParentAndGrowsOnlyWhenFarAway) {
    TestRun run;
    run.Load(R"(
    - {name: Eye, position: [0, 2, 0], components: {Camera: {}}}
    - name: Post
      children: [{name: Sign, scale: 2, components: {ToCameraViewer: {height: 2, scaleWithDist: true, inverse: true}}}]
)");
    const Transform& sign = run.Object("Sign").GetTransform();
    // The camera is at height 2 and the sign 2 above its post, so they are level and the forward
    // axis is exactly +x, away from the camera. At distance 4 the scale stays at the loaded 2; at
    // 15 it is 6.
    for (const auto& [distance, scale] : {std::pair(4.0F, 2.0F), std::pair(15.0F, 6.0F)}) {
        run.Object("Post").GetTransform().SetPosition({distance, 0, 0});
        run.Step(2);
        EXPECT_NEAR(sign.LocalScale().x, scale, 1e-4F);
        EXPECT_NEAR(sign.Position().y, 2, 1e-4F);
        EXPECT_NEAR(sign.Forward().x, 1, 1e-4F);
    }
}

}  // namespace
}  // namespace qh
