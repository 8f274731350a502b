#pragma once

#include <string_view>

#include "engine/store/SaveFile.h"

namespace qh {

/// The store's values in memory, and which of them the file still lacks.
class SavedValues {
public:
    /// Reads the platform's save. A damaged one is set aside and the player is told. Throws `SaveError` for one that
    /// cannot be read at all, since playing on would write over the progress in it.
    SavedValues();

    const StoredEntries& Entries() const { return entries; }
    void Set(std::string_view key, StoredValue value);
    void Remove(std::string_view key);

    /// Saves what the frame changed. After a failure it lets some frames pass before it tries again. The player is told
    /// of the first failure.
    void EndFrame();
    /// Saves what is unsaved, now.
    void Commit();

private:
    void SetDamagedFileAside();

    SaveFile file;
    StoredEntries entries;
    StoredKeys changed;
    bool damagedFileInPlace = false;
    bool isFailing = false;
    bool toldOfFailure = false;
    int framesUntilRetry = 0;
};

}  // namespace qh
