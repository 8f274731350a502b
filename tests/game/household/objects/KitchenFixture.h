#pragma once

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/ui/Rect.h"
#include "game/household/objects/Dock.h"
#include "game/household/tasks/TaskManager.h"
#include "game/player/Aiming.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/walking/FPSCharacterController.h"
#include "support/TestRun.h"

namespace qh {

/// The shipped living room, with her in the middle of its kitchen. The parameter is the frame rate.
class KitchenFixture : public testing::TestWithParam<int> {
protected:
    explicit KitchenFixture(bool graphics = false)
        : run(SimulationSettings{.frameSeconds = 1.0F / static_cast<float>(GetParam()), .graphics = graphics}) {}

    void Start(const std::string& more = "") {
        run.Load(R"(
        - {template: templates/sound.yaml}
        - {template: templates/rooms/living-room.yaml}
        - {template: templates/figures/baby.yaml, position: [-0.6, 1, 1.54], rotation: [0, 180, 0]}
        - {template: templates/player.yaml, position: [3.2, 0, 2.4]}
        - {template: templates/panels/controls.yaml}
        - {name: Groups, components: {Groups: {groups: [{name: Button Throw, objects: [ThrowButton]}]}}}
)" + more);
        run.StepSeconds(0.2F);
    }

    /// Gives the day a need that stands still, as one without a bar does.
    template <class T>
    Ref<T> AddNeed(float level) {
        TaskManager& tasks = TaskManager::Instance();
        if (!tasks.currentTask) {
            tasks.SetEnabled(false);
            tasks.currentTask = SceneObject::Create("Day")->Add<Task>();
            tasks.currentTask->SetEnabled(false);
        }
        const Ref<T> need = tasks.currentTask->Object().Add<T>();
        need->level = level;
        tasks.currentTask->needs.push_back(need);
        return need;
    }

    void Turn(float yaw, float pitch) { SwipeToAngles(run, yaw, pitch); }
    void LookAt(Vec3 point) { SwipeToPoint(run, point); }
    void LookAt(const SceneObject& object) { LookAt(object.Get<Collider>()->WorldVolume().center); }

    void Tap(std::string_view button, float thenWait = 0.6F) {
        ASSERT_TRUE(run.Object(button).IsActive()) << button;
        run.Tap(run.Get<Rect>(button)->WorldPosition());
        run.StepSeconds(thenWait);
    }

    /// Aims at the object and taps the action button.
    void Use(const SceneObject& object) {
        SCOPED_TRACE(object.Path());
        LookAt(object);
        Tap("ActButton");
    }

    void Use(std::string_view path) { Use(run.Object(path)); }

    void UseDock(std::string_view path) {
        Use(path);
        const Ref<Dock> dock = run.Object(path).GetInParents<Dock>();
        EXPECT_TRUE(dock->IsDocked()) << path;
        EXPECT_TRUE(run.StepUntil([dock] { return !dock->IsDocked(); }, 4)) << path;
        run.StepSeconds(0.4F);
    }

    void Walk(Vec2 direction, float seconds) {
        const Vec2 middle = run.Get<Rect>("JoystickRing")->WorldPosition();
        TestRun::Press(middle);
        run.Step();
        TestRun::Move(middle + direction * 100.0F);
        run.StepSeconds(seconds);
        TestRun::Release(middle);
        run.Step();
    }

    static PlayerController& Hands() { return *PlayerController::instance; }
    static FPSCharacterController& Walker() { return *Hands().Get<FPSCharacterController>(); }

    TestRun run;
};

}  // namespace qh
