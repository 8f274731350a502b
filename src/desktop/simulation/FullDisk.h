#pragma once

#include <sys/resource.h>

namespace qh {

/// No file of this process can grow while it lives, as on a full disk. Unlike permissions, that also holds for root.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    void (*oldHandler)(int);
    rlimit oldLimit{};
};

}  // namespace qh
