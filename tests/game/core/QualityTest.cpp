/*
 * Runs QualityManager on simulated devices and checks that quality 1 needs at least 1000 MB of
 * memory and 500 MB of graphics memory, with 0 in other cases.
 */
#include <gtest/gtest.h>

#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/render/Renderer.h"
#include "support/TestRun.h"

namespace qh {
namespace {

TEST(QualityManager, PicksTheHigherQualityOnlyWithEnoughOfBothMemories) {
    const struct {
        int memory;    // Megabytes.
        int graphics;  // Megabytes.
        int quality;
    } cases[] = {{1000, 500, 1}, {999, 4096, 0}, {4096, 499, 0}};
    for (const auto& each : cases) {
        TestRun run;
        // The device is described before the scene loads, so the component finds these sizes from
        // its start.
        run.GetPlatform().GetDevice().memoryMegabytes = each.memory;
        run.GetPlatform().SetGraphicsMegabytes(each.graphics);
        // The run starts with the opposite quality, so the expected value can come only from the
        // component.
        Renderer::Current().SetQuality(1 - each.quality);
        run.Load("- {components: {QualityManager: {apply: true}}}");
        run.Step();
        EXPECT_EQ(Renderer::Current().Quality(), each.quality) << each.memory << " and " << each.graphics << " MB";
        EXPECT_EQ(run.GetPlatform().GetDevice().targetFrameRate, 60);
    }
}

}  // namespace
}  // namespace qh
