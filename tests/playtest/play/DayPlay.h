#pragma once

#include <string>
#include <vector>

#include "playtest/skills/Pilot.h"

namespace qh::playtest {

/// How a day went.
struct DayOutcome {
    enum class Result { Won, Lost, Stuck };

    Result result = Result::Stuck;
    bool lessonDone = false;
    double gameSeconds = 0;
    std::string trouble;                ///< What ran out, or what she could not do.
    std::vector<std::string> setbacks;  ///< What each setback of the day was about, in a word.
};

enum class Effort { Play, Idle };

/// Plays the running day until it is won or lost, or until she cannot get on. An idle player only closes panels.
DayOutcome PlayDay(Pilot& pilot, Effort effort = Effort::Play);

}  // namespace qh::playtest
