/*
 * Places a goal far to the right and then far above, and checks that the arrow stays inside the
 * canvas and turns towards it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Rect.h"
#include "game/player/PlayerFixture.h"

namespace qh {
namespace {

class FollowArrow : public PlayerFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(FollowArrow, StopsShortOfTheEdgeAndTurnsOutwards) {
    run.Load(R"(
    - {name: Eye}
    - {name: Goal, position: [30, 2.2, 1]}
    - name: Arrows
      components: {Canvas: }
      children: [{name: Arrow, components: {Rect: , UIFollowTarget: {player: Eye, target: Goal}}}]
    )");
    Rect& arrow = *run.Get<Rect>("Arrow");
    run.Step();
    // Measured from the middle of the canvas: half of 1920 less a margin of 50.
    EXPECT_FLOAT_EQ(arrow.Position().x, 910);
    EXPECT_EQ(arrow.GetTransform().LocalScale().x, 1);

    run.Object("Goal").GetTransform().SetPosition({0, 30, 1});
    run.Step();
    // The same margin at the top: 540 - 50 = 490.
    EXPECT_FLOAT_EQ(arrow.Position().y, 490);
    EXPECT_NEAR(EulerAngles(arrow.GetTransform().LocalRotation()).z, 90, 0.1F);
}

}  // namespace
}  // namespace qh
