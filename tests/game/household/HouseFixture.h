#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/core/events/EventManager.h"
#include "game/days/MainFixture.h"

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

    int newWishes = 0;
};

}  // namespace qh
