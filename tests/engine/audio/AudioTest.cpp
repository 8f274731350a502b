/*
 * Tests sound from two sides: what a SoundSource says of itself while time passes, and what the
 * mix really contains. For the second, a run records its output to a file, and the average level
 * of each speaker is taken from the last second of it. Levels are mostly compared with an
 * undisturbed recording, so the tests don't depend on how loud the clip is.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/audio/Decoder.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/data/LoadError.h"
#include "engine/scene/Time.h"
#include "engine/store/Files.h"
#include "support/TestRun.h"

namespace qh {
namespace {

constexpr const char* kFire = R"(
    - {name: Fire, components: {SoundSource: {clip: sounds/fire.ogg, playOnEnable: true, farDistance: 10}}}
    - {name: Ears, components: {SoundListener: {}}})";

// The parameter is the output that the run plays to, so the same timing is demanded with and
// without a mixer behind it.
class Playing : public testing::TestWithParam<SoundOutput> {};

TEST_P(Playing, FollowsRealTimeWithOrWithoutADevice) {
    TestRun run(SimulationSettings{.sound = GetParam()});
    run.Load(kFire);
    const auto fire = run.Get<SoundSource>("Fire");
    const float length = fire->clip->length;
    // Sound must not stop with the game's time.
    Time::SetScale(0);
    run.StepSeconds(length - 0.1F);
    EXPECT_TRUE(fire->IsPlaying());
    EXPECT_NEAR(fire->Position(), length - 0.1F, 0.03F);
    run.StepSeconds(0.2F);
    EXPECT_FALSE(fire->IsPlaying());

    fire->loop = true;
    fire->PlayFrom(length - 0.5F);
    run.StepSeconds(1);
    // It starts 0.5 s before the end and runs for 1 s, so it has come round and is 0.5 s into the
    // clip.
    EXPECT_NEAR(fire->Position(), 0.5F, 0.03F);

    fire->Object().SetActive(false);
    fire->Play();
    EXPECT_FALSE(fire->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Audio, Playing, testing::Values(SoundOutput::None, SoundOutput::Recording));

TEST(Audio, OneShotsNeverLoopAndStopWithTheirSource) {
    TestRun run;
    const auto source = SceneObject::Create("Source")->Add<SoundSource>();
    const auto door = LoadAsset<SoundClip>("sounds/door.ogg");
    // The loop setting belongs to the source's own clip; the door on top must still end after one
    // length.
    source->loop = true;
    source->PlayOnTop(door);
    EXPECT_TRUE(source->IsPlaying());
    run.StepSeconds(door->length + 0.1F);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOnTop(door);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(Audio, WhatIsNoSoundIsALoadError) {
    const TestRun run;
    EXPECT_THROW(LoadAsset<SoundClip>("templates/services.yaml"), LoadError);
    EXPECT_THROW(Decoder({.name = "empty"}), LoadError);
    // The first 500 bytes of a proper sound file: the beginning is right, but the rest is missing.
    EXPECT_THROW(Decoder({.name = "cut", .encoded = ReadContent("sounds/fire.ogg").substr(0, 500)}), LoadError);
}

/// How loud the looping fire is in each speaker, once it has come round again.
Vec2 Loudness(void (*arrange)(SoundSource& fire)) {
    // Two channels of 44100 samples each, so 88200 values make up one second.
    constexpr size_t kLastSecond = 2 * 44100;
    const TemporaryFolder folder;
    {
        TestRun run(SimulationSettings{.dataFolder = folder.Path(), .sound = SoundOutput::Recording});
        run.Load(kFire);
        const auto fire = run.Get<SoundSource>("Fire");
        fire->loop = true;
        // Starting 1 s before the end and running for 3 s, the run ends 2 s into the next round,
        // and the measured second is the one from 1 to 2.
        fire->PlayFrom(fire->clip->length - 1);
        arrange(*fire);
        run.StepSeconds(3);
    }
    // The run has ended with the block above before its recording is read, while the folder
    // outside the block still keeps the file.
    const std::string file = *ReadFile(folder.Path() + "/recording.wav");
    std::vector<std::int16_t> samples(kLastSecond);
    const size_t bytes = std::span(samples).size_bytes();
    // Counted from the end of the file, so the length of the header doesn't matter. A file that is
    // too short makes at() throw.
    std::memcpy(samples.data(), &file.at(file.size() - bytes), bytes);
    Vec2 sum{0};
    for (size_t i = 0; i < samples.size(); i += 2) {
        // Left and right samples alternate. Absolute values are summed because the swings of a
        // wave would cancel each other out.
        sum += glm::abs(Vec2(samples[i], samples[i + 1]));
    }
    return sum / static_cast<float>(kLastSecond / 2);
}

TEST(Audio, TheMixObeysVolumesMutingAndDistance) {
    // The reference for the comparisons below; it must be well above silence, or the ratios would
    // mean nothing.
    const Vec2 full = Loudness([](SoundSource&) {});
    EXPECT_GT(full.x, 30);
    EXPECT_NEAR(Loudness([](SoundSource& fire) { fire.volume = 0.5F; }).x / full.x, 0.5F, 0.02F);
    EXPECT_LT(Loudness([](SoundSource& fire) { fire.mute = true; }).x, 1);
    EXPECT_LT(Loudness([](SoundSource&) { SoundListener::SetVolume(0); }).x, 1);

    const Vec2 toTheRight = Loudness([](SoundSource& fire) {
        fire.fadesWithDistance = true;
        // 6 of the far distance of 10 to the right of the listener: the right speaker must lead,
        // and even that one must have lost more than half.
        fire.GetTransform().SetPosition({6, 0, 0});
    });
    EXPECT_GT(toTheRight.y, toTheRight.x * 1.5F);
    EXPECT_LT(toTheRight.y, full.y / 2);
}

}  // namespace
}  // namespace qh
