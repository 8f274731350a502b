/*
 * Checks that LinkOpener reports an address the system's opener refuses and says nothing of one it
 * accepts. The fixture puts a shell script named xdg-open first on PATH, so no real browser
 * starts, and polls for failures, which may come after Open has returned.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "desktop/simulation/TemporaryFolder.h"
#include "desktop/window/LinkOpener.h"
#include "engine/store/Files.h"

namespace qh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An opener of our own on the path, which opens only what starts with "https://works".
class FakeOpener : public testing::Test {
protected:
    FakeOpener() : oldPath(std::getenv("PATH")) {
        const std::string script = folder.Path() + "/xdg-open";
        ReplaceFile(script, "#!/bin/sh\ncase \"$1\" in https://works*) exit 0;; *) exit 3;; esac\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (folder.Path() + ":" + oldPath).c_str(), 1);
    }

    ~FakeOpener() override { setenv("PATH", oldPath.c_str(), 1); }

    /// The first failures to come within some seconds.
    std::vector<std::string> FirstFailures() {
        // At most 500 waits of 10 ms, about five seconds; the first non-empty answer ends the wait
        // early.
        for (int wait = 0; wait < 500; ++wait) {
            if (std::vector<std::string> failures = opener.TakeFailures(); !failures.empty()) {
                return failures;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

    // The folder comes first because the constructor writes the script into it.
    TemporaryFolder folder;
    std::string oldPath;
    LinkOpener opener;
};

TEST_F(FakeOpener, ReportsOnlyTheAddressesThatTheOpenerGaveUpOn) {
    EXPECT_TRUE(opener.Open("https://works.example/"));
    // Pasted into a shell command, this address would end in a successful echo and no failure
    // would be reported, so it has to reach the script as one argument.
    EXPECT_TRUE(opener.Open("market://details?id=x; echo"));
    EXPECT_THAT(FirstFailures(), ElementsAre("market://details?id=x; echo"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(opener.TakeFailures(), IsEmpty());
}

}  // namespace
}  // namespace qh
