#include "desktop/simulation/FullDisk.h"

#include <csignal>

namespace qh {

// Without the signal ignored, the first write past the limit would end the process instead of failing.
FullDisk::FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const rlimit nothing{0, oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
}

}  // namespace qh
