#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace qh {

/// Hands addresses to the system's opener, a process of its own for each, and learns later which of them it could not
/// open. It does not wait, since an opener may only return once the browser is closed again.
class LinkOpener {
public:
    /// False when not even the opener could be started.
    bool Open(const std::string& address);

    /// The addresses whose opener has given up since the last call.
    std::vector<std::string> TakeFailures();

private:
    struct Opening {
        pid_t process;
        std::string address;
    };

    std::vector<Opening> openings;
};

}  // namespace qh
