#pragma once

#include <gmock/gmock.h>

#include "engine/data/Scenes.h"
#include "engine/store/Store.h"
#include "game/GameFixture.h"
#include "game/core/events/EventManager.h"
#include "game/days/GameController.h"
#include "game/days/GameState.h"
#include "game/household/tasks/TaskManager.h"

namespace qh {

/// The shipped house, playing a day that the test puts together from the shipped wishes and needs.
class DayFixture : public GameFixture {
protected:
    using Names = std::vector<std::string>;

    using GameFixture::GameFixture;

    /// Both are names of template files. The baby's mood is always the first need.
    void Play(const Names& wishes, const Names& needs = {}) {
        Store::SetInt("DaysSequenceType", 0);
        Store::SetInt("AgeSettings", 30);
        GameState::Instance().state = GameState::State::Game;
        // Between the scene's creation and its first frame, when the controller picks the day.
        Scenes::Current().onLoaded.Add({GameState::Instance(), [=, this] { SlipDayIn(wishes, needs); }});
        Scenes::Current().Load("Main");
        ASSERT_TRUE(run.StepUntil([] { return GameState::Instance().started; }));
        run.Step();
    }

    static TaskManager& Day() { return TaskManager::Instance(); }
    static void BabyReports(const EventData& data) { EventManager::Instance().TriggerEvent(Events::kBabyEvent, data); }
    int Heard(std::string_view event) const { return static_cast<int>(std::ranges::count(events, event)); }

    template <class T>
    static T& NeedOf() {
        return *Day().GetNeed<T>();
    }

    Names events;

private:
    void SlipDayIn(const Names& wishes, const Names& needs) {
        std::string wishList;
        for (const std::string& wish : wishes) {
            wishList += "templates/wishes/" + wish + ".yaml, ";
        }
        std::string needList = "{template: templates/needs/baby-mood.yaml}";
        for (const std::string& need : needs) {
            needList += ", {template: templates/needs/" + need + ".yaml}";
        }
        run.Load("- {name: Shelf, active: false, children: [{name: TestDay, components: {Task: {wishes: [" + wishList +
                 "]}}, children: [" + needList + "]}]}");

        const Ref<Task> day = run.Get<Task>("Shelf/TestDay");
        day->needs = day->Object().GetAllInChildren<Need>();
        GameController::Instance().tasks.at(0) = day;
        EventManager::Instance().AddListener(
            {day, [this](std::string_view name, const EventData& /*data*/) { events.emplace_back(name); }});
    }
};

}  // namespace qh
