#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/core/events/EventManager.h"
#include "game/days/MainFixture.h"
#include "game/player/hands/PlayerController.h"
#include "game/player/walking/FPSCharacterController.h"

namespace qh {

/// The shipped house with all rooms open, and a player who gets about in it by touch alone.
class HouseFixture : public MainFixture {
protected:
    static constexpr int kAllRoomsOpen = 45;

    using MainFixture::MainFixture;

    void OpenHouse(int day = kAllRoomsOpen) {
        Store::SetInt("CurentTask", day);
        Launch();
    }

    /// Starts the first day without a lesson that adds the object of that name. It cannot be lost.
    void StartDayWith(std::string_view addition) {
        OpenHouse();
        const auto& days = Controller().tasks;
        const auto day = std::ranges::find_if(days, [addition](const Ref<Task>& each) {
            return !each->tutor && std::ranges::count(each->toInstantiate, addition, &SceneObject::name) > 0;
        });
        ASSERT_NE(day, days.end()) << addition;
        Store::SetInt("CurentTask", static_cast<int>(day - days.begin()));
        Controller().StartGame();
        AwaitReload();
        for (const Ref<Need>& need : TaskManager::Instance().currentTask->needs) {
            need->critical = false;
        }
        EventManager::Instance().AddListener({Hands(), [this](std::string_view, const EventData&) { ++newWishes; }},
                                             Events::kNewWish, Hands());
    }

    template <class T>
    static Ref<T> NeedOfTheDay() {
        return TaskManager::Instance().GetNeed<T>();
    }

    /// Swipes until the point is in the middle of her view.
    void LookAt(Vec3 point) {
        const Vec2 from(760, 380);
        for (int swipe = 0; swipe < 12; ++swipe) {
            const Transform& view = *Hands().Get<FPSCharacterController>()->pivot;
            const Vec3 left = EulerAngles(RotationFacing(point - view.Position())) - EulerAngles(view.Rotation());
            const Vec2 degrees(std::remainder(left.y, 360), -std::remainder(left.x, 360));
            if (glm::length(degrees) < 1) {
                return;
            }
            run.Drag(from, from + glm::clamp(degrees * 4.5F, -250.0F, 250.0F), 0.15F);
            run.StepSeconds(0.25F);
        }
    }

    template <class Condition>
    bool PushJoystickUntil(Condition done, float seconds = 10) {
        const Vec2 middle = run.Get<Rect>("JoystickRing")->WorldPosition();
        TestRun::Press(middle);
        run.Step();
        TestRun::Move(middle + Vec2(0, 100));
        const bool happened = run.StepUntil(done, seconds);
        TestRun::Release(middle);
        run.Step();
        return happened;
    }

    void WalkTo(float x, float z) {
        const Vec3 goal(x, 0, z);
        const Vec3 way = Normalized(goal - Flattened(Position()));
        LookAt(Position() + way * 10.0F + kUp * 2.0F);
        EXPECT_TRUE(PushJoystickUntil([&] { return glm::dot(goal - Position(), way) < 0.1F; })) << x << ", " << z;
    }

    /// Aims at the object and taps the action button.
    void Use(const SceneObject& object) {
        SCOPED_TRACE(object.Path());
        LookAt(object.Get<Collider>()->WorldVolume().center);
        Tap("ActButton");
        run.StepSeconds(0.7F);
    }

    void Use(std::string_view path) { Use(run.Object(path)); }

    /// Opens the room's door from the middle of the living room, and walks two metres in.
    void Enter(const std::string& room) {
        const Transform& doorway = run.Object(room + "Doorway").GetTransform();
        const Vec3 before = doorway.PointToWorld(kForward * 1.6F);
        const Vec3 behind = doorway.PointToWorld(kForward * -2.3F);
        WalkTo(Sign(before.x) * 4, -1.7F);
        WalkTo(before.x, before.z);
        Use(room + "Door/" + room);
        WalkTo(behind.x, behind.z);
    }

    void Throw(float chargeSeconds) {
        const Vec2 button = run.Get<Rect>("ThrowButton")->WorldPosition();
        TestRun::Press(button);
        run.StepSeconds(chargeSeconds);
        TestRun::Release(button);
        run.StepSeconds(1.5F);
    }

    static PlayerController& Hands() { return *PlayerController::instance; }
    static Vec3 Position() { return Hands().GetTransform().Position(); }

    int newWishes = 0;
};

}  // namespace qh
