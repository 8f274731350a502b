/*
 * Plays clips from the sound template and checks which voice each gets and how loud it is. The
 * player and the clip library are singletons that the fixture's constructor brings in with the
 * template, so a restart needs the template loaded again.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundSource.h"
#include "game/core/audio/SFXPlayer.h"
#include "support/TestRun.h"

namespace qh {
namespace {

class SoundEffects : public testing::Test {
protected:
    SoundEffects() { run.Load("[{template: templates/sound.yaml}]"); }

    static SFXPlayer& Effects() { return SFXPlayer::Instance(); }
    static SFXLibrary& Clips() { return *SFXLibrary::instance; }

    TestRun run;
};

TEST_F(SoundEffects, AnAudibleClipIsNotDoubledWithinATenthOfASecond) {
    const auto first = Effects().Play(Clips().dayPassed);
    // The same clip began in this very frame, so the call gives no voice.
    EXPECT_FALSE(Effects().Play(Clips().dayPassed));
    EXPECT_EQ(Effects().Play(Clips().dayPassed, false, true), first) << "the same player starts over";

    run.StepSeconds(0.15F);
    const auto second = Effects().Play(Clips().dayPassed);
    // The time limit has passed, so the clip sounds again on a second voice.
    EXPECT_EQ(second->Object().name, "Player1");

    Effects().StopAll();
    EXPECT_EQ(Effects().Play(Clips().pee), second) << "idle voices are reused";
}

TEST_F(SoundEffects, SwitchingOffSilencesWhatIsPlayingAndSwitchingOnRestoresIt) {
    run.Load("[{name: Fire, components: {SoundSource: {volume: 0.7}, AudioSettings: }}]");
    // The voice gets a volume of its own, 0.5, which must come back later.
    const auto voice = Effects().Play(Clips().dogSad, true, true, 0.5F);
    run.Step();
    Effects().SetVolume(0);
    run.Step();
    EXPECT_EQ(voice->Volume(), 0);
    EXPECT_EQ(run.Get<SoundSource>("Fire")->volume, 0);

    Effects().SetVolume(2);
    run.Step();
    // A volume of 2 does not amplify: the voice returns to 0.5, not 1, and the fire to 0.7.
    EXPECT_EQ(voice->Volume(), 0.5F);
    EXPECT_EQ(run.Get<SoundSource>("Fire")->volume, 0.7F);
}

TEST_F(SoundEffects, TheOffSwitchSurvivesARestart) {
    // Switch returns the new state, here off.
    EXPECT_FALSE(Effects().Switch());
    run.Restart();
    run.Load("[{template: templates/sound.yaml}]");
    // A voice is still handed out while effects are off, but it is silent.
    EXPECT_EQ(Effects().Play(Clips().pee)->Volume(), 0);
}

}  // namespace
}  // namespace qh
