/*
 * Checks the arrow that points at a target: where it stands on the canvas and when it goes away.
 * The fixture loads a camera, an inactive template, a canvas and a target called Cup, then keeps
 * the Indicator that appears under Screen. PlaceFor moves Cup and reads back where that arrow
 * ended up.
 */
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "game/core/debug/TimedTargetTest.h"
#include "game/interface/hud/legacy/Indicator.h"
#include "game/interface/hud/legacy/OffScreenIndicator.h"
#include "support/TestRun.h"

namespace qh {
namespace {

class Indicators : public testing::Test {
protected:
    Indicators() {
        run.Load(R"(
            - {components: {Camera: }}
            - {name: Hidden, active: false, children: [{name: Model, components: {Rect: , Indicator: }}]}
            - {name: Screen, components: {Canvas: , OffScreenIndicator: {screenBoundOffset: 0.9}}}
            - name: Cup
              position: [0, 0, 5]
              components:
                TargetBehaviour: {target: {transform: .}, indicatorTemplate: Model}
                TimedTargetTest: {target: ., indicatorTemplate: Model})");
        indicator = run.Object("Screen").GetInChildren<Indicator>();
    }

    Vec2 PlaceFor(Vec3 cup) {
        run.Object("Cup").GetTransform().SetPosition(cup);
        run.Step(2);
        return glm::round(Vec2(indicator->Get<Rect>()->WorldPosition()));
    }

    TestRun run;
    Ref<Indicator> indicator;
};

TEST_F(Indicators, ABoxInViewBecomesOneArrowAtTheEdge) {
    int arrows = 0;
    indicator->onArrow.Add({indicator, [&arrows] { ++arrows; }});
    EXPECT_EQ(PlaceFor({0, 0, 5}), Vec2(640, 360));
    // The centre is (640, 360) and screenBoundOffset is 0.9, so the edges lie at 360 + 0.9 * 360 =
    // 684 and 640 + 0.9 * 640 = 1216.
    EXPECT_EQ(PlaceFor({0, 50, 5}), Vec2(640, 684));
    EXPECT_EQ(PlaceFor({1, 0, -5}), Vec2(1216, 360)) << "behind her and to the right";
    // Two of the places are out of view, yet only the change from box to arrow is announced.
    EXPECT_EQ(arrows, 1);

    Destroy(run.Object("Cup"));
    run.Step(2);
    EXPECT_FALSE(indicator);
}

TEST_F(Indicators, ATimedTargetTakesOverTheIndicatorAndCountsGameTime) {
    run.Get<TimedTargetTest>("Cup")->Test();
    EXPECT_EQ(run.Object("Screen").Children().size(), 1);
    // Six seconds with game time stopped outlast the 5.1 that end it below, so a countdown in real
    // time would fail here.
    Time::SetScale(0);
    run.StepSeconds(6);
    EXPECT_TRUE(indicator);
    Time::SetScale(1);
    run.StepSeconds(5.1F);
    EXPECT_FALSE(indicator);
}

}  // namespace
}  // namespace qh
