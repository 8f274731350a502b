#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace qh {
class Task;
}  // namespace qh

namespace qh::playtest {

/// Where the game reads its days from.
inline constexpr const char* kDayList = "templates/game-controller.yaml";

/// The day files in the order that the game plays them, as the `tasks` of its controller name them. Every test takes
/// the days from here.
std::vector<std::string> DayFiles();

/// The templates of those files.
std::vector<Ref<Task>> DayTemplates();

}  // namespace qh::playtest
