/*
 * Starts a child process for each address and remembers it until it has ended. `Open` only tells
 * whether the start worked; `TakeFailures` polls the children later, drops those that have ended
 * and returns the addresses of those that failed.
 */
#include "desktop/window/LinkOpener.h"

#include <array>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace qh {
namespace {

constexpr const char* kOpener = "xdg-open";

}  // namespace

bool LinkOpener::Open(const std::string& address) {
    // The address is one argument and goes through no shell, so nothing in it is run.
    std::string program = kOpener;
    std::string argument = address;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, kOpener, nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    openings.push_back({process, address});
    return true;
}

std::vector<std::string> LinkOpener::TakeFailures() {
    std::vector<std::string> failures;
    std::erase_if(openings, [&failures](const Opening& opening) {
        int status = 0;
        // Also reaps the child, which would otherwise stay behind as a zombie. Zero means that it
        // still runs, so its entry is kept.
        const pid_t ended = waitpid(opening.process, &status, WNOHANG);
        if (ended == 0) {
            return false;
        }
        if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            failures.push_back(opening.address);
        }
        return true;
    });
    return failures;
}

}  // namespace qh
