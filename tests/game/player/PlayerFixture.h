#pragma once

#include "game/GameFixture.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {

/// The shipped player and controls on a bare floor, at the origin and looking along +z.
class PlayerFixture : public GameFixture {
protected:
    using GameFixture::GameFixture;

    void Start(const std::string& furniture = "") {
        run.Load(R"(
        - {template: templates/sound.yaml}
        - {template: templates/player.yaml}
        - {template: templates/panels/controls.yaml}
        - {name: Floor, position: [0, -1, 0], components: {BoxCollider: {size: [100, 2, 100]}}}
)" + furniture);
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
};

}  // namespace qh
