/*
 * Plays a day with the pilot and checks that each looping sound starts with its cause and stops
 * with it. PlayingLoops lists the loops that are running, and IsLooping looks for one name in that
 * list. The list taken at home before the day is the measure for the one taken after leaving, so a
 * loop that leaks out of the day shows up as an extra name.
 */
#include <gmock/gmock.h>

#include "engine/audio/SoundSource.h"
#include "game/days/PilotFixture.h"
#include "game/household/objects/Vacuum.h"
#include "playtest/chores/Chores.h"
#include "playtest/skills/Buttons.h"
#include "playtest/skills/Handling.h"

namespace qh::playtest {
namespace {

constexpr int kHungryDogDay = 32;
constexpr const char* kWhining = "sounds/dog-sad.ogg";

std::vector<std::string> PlayingLoops() {
    std::vector<std::string> names;
    for (const Ref<SoundSource>& source : FindAll<SoundSource>()) {
        // A source at position 0 counts as silent, so a loop is seen only once it has advanced a
        // little.
        if (source->loop && source->Position() > 0) {
            names.push_back(source->clip->name);
        }
    }
    return names;
}

bool IsLooping(const std::string& name) {
    return testing::Value(PlayingLoops(), testing::Contains(name));
}

using LoopingSounds = PilotFixture;

TEST_F(LoopingSounds, EachStopsWithItsCauseAndNoneOutlivesTheDay) {
    LaunchAt(kHungryDogDay);
    // The home may have loops of its own, which must be neither missing nor doubled afterwards.
    const std::vector<std::string> atHome = PlayingLoops();
    StartDay(pilot);
    pilot.Wait(1);
    DismissPanels(pilot);
    pilot.Expect([] { return IsLooping(kWhining); }, 5, "the dog to whine");
    FeedDog(pilot);
    pilot.Wait(1);
    EXPECT_FALSE(IsLooping(kWhining));

    GiveBottle(pilot);
    pilot.Wait(0.1F);
    EXPECT_FALSE(IsLooping("sounds/water-in.ogg"));
    EXPECT_TRUE(IsLooping("sounds/baby-talk.ogg"));
    pilot.Expect([] { return !IsLooping("sounds/baby-talk.ogg"); }, 5, "the baby to stop babbling");

    Take(pilot, *FindFirst<Vacuum>());
    pilot.Wait(2);
    EXPECT_TRUE(IsLooping("sounds/vacuum-loop.ogg"));
    EmptyHands(pilot);
    EXPECT_FALSE(IsLooping("sounds/vacuum-loop.ogg"));

    // The effects' voices survive a reload, so the day is left with one of them in use and the tap running.
    pilot.Expect([] { return IsLooping(kWhining); }, 60, "the dog to whine again");
    EXPECT_TRUE(IsLooping("sounds/tap-running.ogg"));
    Press(pilot, "BtnPause");
    Press(pilot, "BtnExit");
    pilot.Wait(3);
    EXPECT_THAT(PlayingLoops(), testing::UnorderedElementsAreArray(atHome));
}

}  // namespace
}  // namespace qh::playtest
