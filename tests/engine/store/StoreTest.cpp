/*
 * Tests that saved values outlive restarts, kills, damaged files and a full disk. A test changes
 * values through Store, lets a frame end to have them written, and then looks at the file through
 * a SaveFile of its own or starts a new run on the same folder. The simulated device collects the
 * notices a player would see. A folder admits one run at a time, so a run has to be gone before
 * the next one opens it.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/simulation/FullDisk.h"
#include "desktop/simulation/SimulatedPlatform.h"
#include "engine/scene/Log.h"
#include "engine/store/Files.h"
#include "engine/store/SaveFile.h"
#include "engine/store/Store.h"
#include "support/TestRun.h"

namespace qh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Property;

class Saving : public testing::Test {
protected:
    // Goes past Store and straight to the file, so a test can prepare or inspect a save
    // independently of the running game.
    void SaveDay(int day) const { SaveFile(path).Write({{"day", day}}, {"day"}); }
    StoredValue SavedDay() const { return SaveFile(path).Read().at("day"); }

    // Must come first: members are initialised in the order of declaration, and the two below ask
    // the folder for its path.
    TemporaryFolder folder;
    SimulationSettings settings{.dataFolder = folder.Path()};
    std::string path = folder.Path() + "/save.db";
};

TEST_F(Saving, ValuesSurviveARestart) {
    // Quotes, a semicolon, two-byte letters and a zero byte. The length is given because the
    // string would otherwise end at the zero, after 16 of its 19 bytes.
    const std::string awkward("it's \"День\";\0--", 19);
    TestRun run(settings);
    Store::SetInt("day", -7);
    Store::SetFloat("mood", 2);
    Store::SetString(awkward, awkward);
    Store::SetString("digits", "007");
    Store::SetInt("gone", 1);
    run.Step();
    // The value was already written by the step above, so the removal itself has to reach the
    // file, and Restart must see to that without another step.
    Store::Remove("gone");
    run.Restart();

    EXPECT_EQ(Store::GetInt("day"), -7);
    EXPECT_EQ(Store::GetFloat("mood"), 2);
    EXPECT_EQ(Store::GetString(awkward), awkward);
    EXPECT_EQ(Store::GetString("digits"), "007");
    EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(Saving, ValuesOfAnotherTypeOrOutOfRangeReadAsTheFallback) {
    // "12" is text even though it looks like a number, 2^40 does not fit an int, and 1e300 does
    // not fit a float.
    SaveFile(path).Write({{"text", "12"}, {"huge", std::int64_t{1} << 40}, {"vast", 1e300}}, {"text", "huge", "vast"});
    const TestRun run(settings);
    for (const char* key : {"text", "huge", "vast"}) {
        EXPECT_EQ(Store::GetInt(key, 3), 3) << key;
        EXPECT_EQ(Store::GetFloat(key, 3), 3) << key;
    }
    EXPECT_EQ(Store::GetString("huge", "none"), "none");
}

TEST_F(Saving, AFrameIsWrittenAtItsEndAndOnlyIfItChangedSomething) {
    SaveDay(1);
    TestRun run(settings);
    Store::SetInt("day", 2);
    EXPECT_EQ(SavedDay(), StoredValue(1));
    run.Step();
    EXPECT_EQ(SavedDay(), StoredValue(2));

    // SQLite appends changes to this write-ahead log. If its bytes stay the same, the frame wrote
    // nothing.
    const auto journal = ReadFile(path + "-wal");
    Store::SetInt("day", 2);
    run.Step();
    EXPECT_EQ(ReadFile(path + "-wal"), journal);

    Store::SetInt("day", 3);
    // Pausing saves at once, without waiting for the end of a frame.
    run.GetEngine().SetPaused(true);
    EXPECT_EQ(SavedDay(), StoredValue(3));
}

// Both values change within one frame and always add up to zero, so a sum other than zero would
// mean that half a frame was saved.
TEST_F(Saving, AKilledGameLeavesAWholeFrame) {
    for (int round = 1; round <= 5; ++round) {
        std::array<int, 2> progress{};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            TestRun run(settings);
            // One byte goes out before each frame, so byte n + 1 tells the parent that n frames
            // are finished.
            while (write(progress[1], ".", 1) == 1) {
                Store::SetInt("earned", Store::GetInt("earned") + 1);
                Store::SetInt("spent", Store::GetInt("spent") - 1);
                run.Step();
            }
            // Leaves without running destructors or the rest of the test program in the child.
            _exit(1);
        }
        // With the parent's copy of the write end closed, read returns 0 if the child dies early
        // instead of blocking for ever.
        close(progress[1]);
        char frame = 0;
        for (int frames = 0; frames <= 20 * round; ++frames) {
            ASSERT_EQ(read(progress[0], &frame, 1), 1);
        }
        kill(child, SIGKILL);
        // The child must be gone before the next run, since it holds the folder as long as it
        // lives.
        waitpid(child, nullptr, 0);
        close(progress[0]);

        const TestRun run(settings);
        // Each round goes on from the last save and adds at least 20 * round frames: 20 after the
        // first, 20 + 40 = 60 after the second, which is 10 * 2 * 3.
        EXPECT_GE(Store::GetInt("earned"), 10 * round * (round + 1));
        EXPECT_EQ(Store::GetInt("earned"), -Store::GetInt("spent"));
    }
}

TEST_F(Saving, DamagedFilesAreSetAsideUntouchedAndThePlayerIsTold) {
    SaveDay(1);
    const std::string sound = *ReadFile(path);
    const std::string garbled = sound.substr(0, sound.size() / 3) + std::string(sound.size() * 2 / 3, '\x7f');
    int number = 0;
    // Something that was never a save, a save cut in half, and one whose first third is intact.
    for (const std::string& damaged : {std::string(200, 'x'), sound.substr(0, sound.size() / 2), garbled}) {
        ReplaceFile(path, damaged);
        // The number goes up with each damaged file, so one set aside earlier is not overwritten.
        const std::string aside = path + ".damaged-" + std::to_string(++number);
        TestRun run(settings);
        EXPECT_THAT(run.GetPlatform().GetDevice().notices,
                    ElementsAre(AllOf(Field(&PlayerNotice::key, "noticeSaveDamaged"),
                                      Property(&PlayerNotice::English, HasSubstr(aside)))));
        EXPECT_FALSE(Store::Has("day"));
        Store::SetInt("day", 5);
        run.Restart();
        EXPECT_EQ(Store::GetInt("day"), 5);
        EXPECT_EQ(ReadFile(aside), damaged);
    }
}

TEST_F(Saving, AFullDiskKeepsTheLastSaveIsTriedAgainAndIsToldOnce) {
    SaveDay(1);
    // Full before the run begins, so the launch too has to manage on a full disk and still read
    // day 1.
    std::optional<FullDisk> full(std::in_place);
    TestRun run(settings);
    const std::vector<PlayerNotice>& notices = run.GetPlatform().GetDevice().notices;
    const int dayAtLaunch = Store::GetInt("day");
    Store::SetInt("day", 2);
    run.StepSeconds(3);
    EXPECT_THAT(notices, ElementsAre(Field(&PlayerNotice::key, "noticeSaveFailed")));
    Store::SetInt("day", 3);
    run.StepSeconds(6);
    full.reset();

    EXPECT_EQ(dayAtLaunch, 1);
    EXPECT_EQ(Store::GetInt("day"), 3);
    // There is room again, but no frame has run since, so the file still holds the old day.
    EXPECT_EQ(SavedDay(), StoredValue(1));
    EXPECT_EQ(notices.size(), 1);
    // Nothing is set any more: the retry alone must bring day 3 to the file.
    run.StepSeconds(3);
    EXPECT_EQ(SavedDay(), StoredValue(3));
    EXPECT_EQ(notices.size(), 1);
}

TEST_F(Saving, ASecondCopyIsRefusedTheFolder) {
    std::optional<FolderLock> first(std::in_place, folder.Path());
    // The braces matter: TestRun(settings); would declare a variable named settings instead of
    // starting a run.
    EXPECT_THROW(TestRun{settings}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(TestRun{settings});
}

TEST_F(Saving, TheLogIsCappedAndLeavesInformationOut) {
    // spdlog can take its level from this variable, which might let the information line through.
    unsetenv("SPDLOG_LEVEL");
    const TestRun run(settings);
    const std::string filler(1000, '.');
    // About 4 MB of text against the 2 MiB that the whole folder may hold at the end. The newest
    // line must survive the cut.
    for (int line = 0; line < 4000; ++line) {
        Log::Error("{}", filler);
    }
    Log::Info("chatter");
    Log::Error("the end");
    EXPECT_THAT(run.LogText(), AllOf(HasSubstr("the end"), Not(HasSubstr("chatter"))));

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        bytes += file.file_size();
    }
    EXPECT_LE(bytes, 2 << 20);
}

}  // namespace
}  // namespace qh
