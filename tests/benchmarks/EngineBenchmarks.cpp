// What the engine does many times in every frame. `playtest bench` measures the whole game.
#include <benchmark/benchmark.h>

#include "desktop/simulation/Simulation.h"
#include "engine/data/Copy.h"
#include "engine/physics/Body.h"
#include "engine/physics/Casts.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/TextBlock.h"

namespace qh {
namespace {

constexpr int kPerRow = 20;
constexpr float kGap = 2;  ///< Metres from one box's middle to the next.

/// Rows of boxes of one metre, which stand on a floor.
Ref<SceneObject> MakeBoxes(const benchmark::State& state) {
    const Ref<SceneObject> floor = SceneObject::Create("Floor");
    floor->Add<BoxCollider>()->SetSize({1000, 1, 1000});
    // The floor's middle is at -1 and its top at -0.5, right where the boxes centred at 0 have
    // their undersides. They start at rest instead of falling.
    floor->GetTransform().SetPosition(-kUp);

    const Ref<SceneObject> boxes = SceneObject::Create("Boxes");
    for (int index = 0; index < state.range(0); ++index) {
        const Ref<SceneObject> box = SceneObject::Create("Box", boxes);
        // The integer division picks the row: box 45 is in column 5 of row 2, at (10, 0, 4).
        box->GetTransform().SetPosition(Vec3(index % kPerRow, 0, index / kPerRow) * kGap);
        box->Add<BoxCollider>();
        box->Add<Body>();
    }
    return boxes;
}

void TurnAChainOfBones(benchmark::State& state) {
    const Simulation run({});
    const Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> tip = root;
    for (int depth = 0; depth < state.range(0); ++depth) {
        tip = SceneObject::Create("Bone", tip);
    }
    float degrees = 0;
    while (state.KeepRunning()) {
        // A new angle in every pass, so that the tip's position can't simply be remembered from
        // the last one.
        root->GetTransform().SetLocalRotation(Euler(0, ++degrees, 0));
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(tip->GetTransform().Position());
    }
}
// The argument is the number of bones below the root, read through state.range(0).
BENCHMARK(TurnAChainOfBones)->Arg(8);

void CastASphereAmongBoxes(benchmark::State& state) {
    const Simulation run({});
    MakeBoxes(state);
    while (state.KeepRunning()) {
        // Starts midway between two columns and drifts sideways. The sphere's edge reaches the
        // column at x = 2 only near z = 6, past the three rows that 50 boxes fill, so that run
        // passes them all while the 500 put a box in the way.
        benchmark::DoNotOptimize(CastSphere({1, 0, -kGap}, 0.1F, {0.05F, 0, 1}));
    }
}
BENCHMARK(CastASphereAmongBoxes)->Arg(50)->Arg(500);

void FrameWithSleepingBodies(benchmark::State& state) {
    Simulation run({});
    MakeBoxes(state);
    // Gives the bodies two seconds to settle before the timing begins.
    run.StepSeconds(2);
    while (state.KeepRunning()) {
        run.Step();
    }
}
BENCHMARK(FrameWithSleepingBodies)->Arg(50)->Arg(500);

void CopyAndDestroyBoxes(benchmark::State& state) {
    const Simulation run({});
    const Ref<SceneObject> original = CopyAsTemplate(*MakeBoxes(state));
    while (state.KeepRunning()) {
        Destroy(Copy(*original));
        // Swept within the loop, so that clearing away the copy is part of the measured time.
        World::Current().Sweep();
    }
}
BENCHMARK(CopyAndDestroyBoxes)->Arg(50);

void LayOutAGrid(benchmark::State& state) {
    const Simulation run({});
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->Add<Canvas>();
    canvas->Object().Add<Layout>()->flow = Flow::Grid;
    // The cells are made before the loop, which leaves only the layout itself to be timed.
    for (int index = 0; index < state.range(0); ++index) {
        SceneObject::Create("Cell", canvas->Object())->Add<Rect>()->SetSize({80, 40});
    }
    while (state.KeepRunning()) {
        canvas->LayOutNow();
    }
}
BENCHMARK(LayOutAGrid)->Arg(100);

void WrapAndShrinkAText(benchmark::State& state) {
    constexpr std::string_view kText = "A text that is too long for its room is broken into lines, and shrinks to fit.";
    while (state.KeepRunning()) {
        // A fresh block in each pass, so that no earlier layout can be reused.
        TextBlock block;
        block.Set(kText, {.room = {400, 120}, .size = 40, .smallestSize = 20});
        benchmark::DoNotOptimize(block.Size());
    }
}
BENCHMARK(WrapAndShrinkAText);

}  // namespace
}  // namespace qh
