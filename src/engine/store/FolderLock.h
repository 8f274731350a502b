#pragma once

#include <string>

namespace qh {

/// Keeps other copies of the game out of a folder. The system lifts the lock however the process ends.
class FolderLock {
public:
    /// Makes the folder when it is missing. Throws when it cannot be had or another copy holds it.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace qh
