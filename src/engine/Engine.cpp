/*
 * Sets up the shared state of one run, drives every frame through a fixed order of stages, and
 * tears the run down again. `Tick` goes from scene changes and input through physics, frame logic
 * and animation to drawing, and the order matters because later stages work on what earlier ones
 * have moved. Routines resume at three moments: after a physics step, after the frame step and at
 * the end. `SetPaused` and `Quit` tell the components first and save afterwards.
 */
#include "engine/Engine.h"

#include "engine/animation/Animation.h"
#include "engine/audio/Mixer.h"
#include "engine/data/Assets.h"
#include "engine/data/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/services/Screen.h"
#include "engine/store/LogFile.h"
#include "engine/store/SavedValues.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/paint/CanvasPainter.h"

namespace qh {
namespace {

template <class Call>
void Broadcast(const Call& call) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        Guarded(*component, [&] { call(*component); });
    }
}

void SaveNow() {
    RunLocal<SavedValues>().Commit();
    LogFile::Flush();
}

}  // namespace

Engine::Engine(Platform& host, const std::string& contentDir) : platform(host) {
    // Has to come before the lines below, which create the run's own objects anew; after them it
    // would end those too.
    EndRunLocals();
    RunLocal<LogFile>();
    RunLocal<SavedValues>();
    SetContentFolder(contentDir);
    RunLocal<RandomStream>() = RandomStream(platform.Seed());
}

Engine::~Engine() {
    // Objects go before the run-locals, since components may still use these while they are torn
    // down.
    World::Current().DestroyEverything();
    EndRunLocals();
}

void Engine::Tick(float seconds) {
    World& world = World::Current();
    auto& routines = RunLocal<Routines>();

    Scenes::Current().Advance();
    Time::Clock().BeginFrame(seconds);
    platform.BeginFrame(Time::RealDelta());
    Input::Sample();
    // A finger may land in the very frame in which a scene opens, and must find its element set up.
    world.RunFirstFrames();
    PointerRouter::Run();

    // Pointer handling may have brought up further objects, which get their first frame before
    // physics and the frame step reach them.
    world.RunFirstFrames();

    // The clock decides how many steps this frame holds, so there may be none or several.
    while (Time::Clock().BeginPhysicsStep()) {
        world.Run(Step::PhysicsStep);
        physics::Simulate();
        routines.Resume(Routines::Moment::PhysicsStep);
    }

    world.Run(Step::Frame);

    RunLocal<DelayedCalls>().CallDue();
    routines.Resume(Routines::Moment::Frame);

    animation::Animate();

    world.Run(Step::AfterFrame);

    // What was shown in this frame is set up before it is first seen.
    world.RunFirstFrames();
    animation::CatchUp();
    physics::PlaceForDrawing();
    LayoutPass::ArrangeCanvases();
    if (const Screen& screen = platform.GetScreen(); screen.drawsThisFrame) {
        Renderer::Current().Draw(screen.width, screen.height, &RunLocal<CanvasPainter>());
    }

    routines.Resume(Routines::Moment::EndOfFrame);
    world.Sweep();
    Mixer::Current().Update(Time::RealDelta());
    RunLocal<SavedValues>().EndFrame();
    RunLocal<LogFile>().EndFrame(Time::RealDelta());
}

void Engine::SetPaused(bool value) {
    // Repeating the current value does nothing, so components hear of changes only. Both
    // directions save.
    if (paused != value) {
        paused = value;
        Broadcast([value](Component& component) { component.Paused(value); });
        Mixer::Current().SetPaused(value);
        SaveNow();
    }
}

void Engine::Quit() {
    // Comes before saving, so that values which components set in `Quitting` are still committed.
    Broadcast([](Component& component) { component.Quitting(); });
    SaveNow();
}

}  // namespace qh
