/*
 * Raises a water surface once and checks that three seconds later it has settled at its highMax of
 * 2 without moving sideways.
 */
#include <gtest/gtest.h>

#include "game/household/legacy/WaterLevel.h"
#include "support/TestRun.h"

namespace qh {
namespace {

TEST(WaterLevel, EasesToItsHeight) {
    TestRun run;
    run.Load("[{name: Surface, position: [1, 0, 0], components: {WaterLevel: {water: ., speed: 4, highMax: 2}}}]");
    run.Get<WaterLevel>("Surface")->Up();
    run.StepSeconds(3);
    EXPECT_LT(glm::distance(run.Object("Surface").GetTransform().Position(), Vec3(1, 2, 0)), 0.01F);
}

}  // namespace
}  // namespace qh
