/*
 * Tests the pilot herself: the picture of one thing is taken away once a day has begun, and she
 * must then fail to win and name what she could not see. Each case is also played whole, on the
 * same day and through the same Play, so a failure can be put down to the missing picture and not
 * to the day. The parameter brings its own breaking function, which Play calls between StartDay
 * and PlayDay.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshVisual.h"
#include "engine/scene/World.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Rect.h"
#include "game/days/PilotFixture.h"
#include "game/household/baby/Pacifier.h"
#include "playtest/skills/Buttons.h"

namespace qh::playtest {
namespace {

/// Content that collides and works as before, of which only the picture is lost.
struct Undrawn {
    const char* name;
    int day;
    void (*breakPicture)(const TestRun& run);
    const char* unseen;  ///< What her report says that she could not see.
};

// The button object stays active here, as it does in the fading below, so its active state would
// not give the loss away.
void ShrinkActButton(const TestRun& run) {
    run.Get<Rect>("ActButton")->SetSize(Vec2(0));
}

void FadeActButton(const TestRun& run) {
    run.Object("ActButton").Add<OpacityGroup>()->opacity = 0;
}

void HideWishPicture(const TestRun& run) {
    run.Object("WishPicture").SetActive(false);
}

/// Each pacifier keeps its colliders, and shows nothing.
void HidePacifiers(const TestRun& /*run*/) {
    for (const Ref<Pacifier>& pacifier : FindAll<Pacifier>()) {
        for (const Ref<MeshVisual>& mesh : pacifier->Object().GetAllInChildren<MeshVisual>()) {
            mesh->SetEnabled(false);
        }
    }
}

class DayWithout : public PilotFixture, public testing::WithParamInterface<Undrawn> {
protected:
    DayOutcome Play(bool broken) {
        LaunchAt(GetParam().day);
        StartDay(pilot);
        // Broken after the start, because the functions look up objects of the running game. A
        // pacifier created later would keep its picture.
        if (broken) {
            GetParam().breakPicture(run);
        }
        return PlayDay(pilot);
    }
};

TEST_P(DayWithout, IsNotWonAndSaysWhatWasNotSeen) {
    const DayOutcome outcome = Play(true);
    EXPECT_NE(outcome.result, DayOutcome::Result::Won);
    // Losing the day is not enough: a day lost for some other reason lacks these words and fails
    // here.
    EXPECT_THAT(outcome.trouble, testing::HasSubstr(GetParam().unseen));
}

TEST_P(DayWithout, IsWonWhenWhole) {
    const DayOutcome outcome = Play(false);
    EXPECT_EQ(outcome.result, DayOutcome::Result::Won) << outcome.trouble;
}

INSTANTIATE_TEST_SUITE_P(
    Picture, DayWithout,
    testing::Values(Undrawn{"ActButtonOfNoSize", 5, ShrinkActButton, "ActButton to be drawn"},
                    Undrawn{"FadedActButton", 5, FadeActButton, "ActButton to be drawn"},
                    Undrawn{"WishBubbleWithoutPicture", 13, HideWishPicture, "cannot tell from the bubble"},
                    Undrawn{"PacifierDrawnNowhere", 2, HidePacifiers, "drawn nowhere: she cannot see it"}),
    [](const testing::TestParamInfo<Undrawn>& info) { return info.param.name; });

}  // namespace
}  // namespace qh::playtest
