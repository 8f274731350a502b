/*
 * Lists the tour's stops in a constant table and gives their functions shared ways to begin a
 * chapter, reach a day and take a picture. StartDayWith searches the day files for a fitting day
 * and passes its number to ArriveBefore, which writes that progress before it launches the game,
 * so that the launch finds it.
 */
#include "playtest/tour/Tour.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/data/Assets.h"
#include "engine/data/DataNode.h"
#include "playtest/play/OpenHouse.h"

namespace qh::playtest {
namespace {

constexpr float kSettlingTime = 0.7F;  ///< Seconds.

constexpr std::array kStops{
    Stop{"first-launch", ShowFirstLaunch},
    Stop{"locked-doors", ShowLockedDoors},
    Stop{"rating", ShowRating},
    Stop{"notices", ShowNotices},
    Stop{"menus", ShowMenus},
    Stop{"challenges", ShowChallenges},
    Stop{"endings", ShowEndings},
    Stop{"rooms", ShowRooms},
    Stop{"items", ShowItems},
    Stop{"baby", ShowBaby},
    Stop{"coffee-husband", ShowCoffeeHusband},
    Stop{"fireplace-husband", ShowFireplaceHusband},
    Stop{"chat-guest", ShowChatGuest},
    Stop{"dinner-guest", ShowDinnerGuest},
    Stop{"hungry-dog", ShowHungryDog},
    Stop{"sleepy-dog", ShowSleepyDog},
};

bool AddsWithoutLesson(const DataNode& day, std::string_view addition) {
    const DataNode& task = day.At("components").At("Task");
    const DataNode* additions = task.Find("toInstantiate");
    // A Task without a list of additions does not qualify, whatever is looked for.
    return task.Find("tutor") == nullptr && additions != nullptr &&
           std::ranges::count(additions->AsList(), addition, &DataNode::AsText) > 0;
}

}  // namespace

std::span<const Stop> TourStops() {
    return kStops;
}

bool Visit(Pilot& pilot, std::string_view name, const std::function<void(Pilot&)>& visit) {
    pilot.BeginChapter(std::string(name));
    try {
        // Only a Setback counts as being stuck; an exception of another kind passes on to the
        // caller.
        visit(pilot);
        return true;
    } catch (const Setback& setback) {
        fmt::print(stderr, "playtest: {} is stuck {}\n", name, setback.what());
        pilot.Shot("stuck");
        return false;
    }
}

void ArriveBefore(Pilot& pilot, int day) {
    WriteProgress(day);
    const WithoutShots onTheWay(pilot);
    Launch(pilot);
}

void StartDayWith(Pilot& pilot, std::string_view addition) {
    const std::vector<std::string> days = ListContent("days", ".yaml");
    const auto day = std::ranges::find_if(
        days, [addition](const std::string& file) { return AddsWithoutLesson(*LoadAsset<DataNode>(file), addition); });
    if (day == days.end()) {
        pilot.Fail(fmt::format("no day without a lesson adds {}", addition));
    }
    // Days count from one and the list from zero, so a match at index 4 is day 5. This needs the
    // files in the order of their days.
    ArriveBefore(pilot, static_cast<int>(day - days.begin()) + 1);
    // The one in ArriveBefore ended when that returned.
    const WithoutShots onTheWay(pilot);
    StartDay(pilot);
}

void SettledShot(Pilot& pilot, std::string_view caption) {
    pilot.Wait(kSettlingTime);
    pilot.Shot(caption);
}

}  // namespace qh::playtest
