#pragma once

#include <gtest/gtest.h>

#include "playtest/play/DayPlay.h"
#include "playtest/play/OpenHouse.h"
#include "support/TestRun.h"

namespace qh::playtest {

/// The whole game from its logo on, with the test player at the screen. A setback of hers fails the test.
class PilotFixture : public testing::Test {
protected:
    /// Launches with the save of someone who has come to that day, counted from 1.
    void LaunchAt(int day) {
        WriteProgress(day);
        Launch(pilot);
    }

    void WinWithItsLesson() {
        const DayOutcome outcome = PlayDay(pilot);
        EXPECT_EQ(outcome.result, DayOutcome::Result::Won) << outcome.trouble;
        EXPECT_TRUE(outcome.lessonDone);
    }

    TestRun run;
    Pilot pilot{run};
};

}  // namespace qh::playtest
