#pragma once

#include <span>
#include <string_view>

#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// One part of the tour. It begins in a run of its own, with an empty save and no scene.
struct Stop {
    std::string_view name;
    void (*visit)(Pilot&);
};

/// Together they bring every room, figure, held item and panel to the screen.
std::span<const Stop> TourStops();

/// Runs `visit` as a chapter of that name. False, with the reason on the standard error, when she could not get on.
bool Visit(Pilot& pilot, std::string_view name, const std::function<void(Pilot&)>& visit);

/// The first day that finds every room open.
inline constexpr int kDayOfAllRooms = 41;

/// Launches into the open house before that day.
void ArriveBefore(Pilot& pilot, int day);
/// Starts the first day without a lesson that adds that template to the house.
void StartDayWith(Pilot& pilot, std::string_view addition);
/// Takes a picture once whatever has just appeared has come to rest.
void SettledShot(Pilot& pilot, std::string_view caption);

// Panels.cpp
void ShowFirstLaunch(Pilot& pilot);
void ShowLockedDoors(Pilot& pilot);
void ShowRating(Pilot& pilot);
void ShowNotices(Pilot& pilot);
void ShowMenus(Pilot& pilot);
void ShowChallenges(Pilot& pilot);
void ShowEndings(Pilot& pilot);

// House.cpp
void ShowRooms(Pilot& pilot);
void ShowItems(Pilot& pilot);

// Figures.cpp
void ShowBaby(Pilot& pilot);
void ShowCoffeeHusband(Pilot& pilot);
void ShowFireplaceHusband(Pilot& pilot);
void ShowChatGuest(Pilot& pilot);
void ShowDinnerGuest(Pilot& pilot);
void ShowHungryDog(Pilot& pilot);
void ShowSleepyDog(Pilot& pilot);

}  // namespace qh::playtest
