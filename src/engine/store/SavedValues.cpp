/*
 * Keeps the whole save in memory and writes back just the keys that were touched. The constructor
 * fills `entries` from the file; Set and Remove alter them and note the key in `changed`, which
 * Commit hands to the file. `changed` is emptied only after a write has succeeded, so a failed one
 * loses nothing and the next attempt carries it all.
 */
#include "engine/store/SavedValues.h"

#include <utility>

#include <fmt/core.h>

#include "engine/scene/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Platform.h"

namespace qh {
namespace {

// After a failure, 120 calls of EndFrame pass without a try and the 121st commits; at 60 frames a
// second that is about two seconds.
constexpr int kRetryFrames = 120;

}  // namespace

SavedValues::SavedValues() : file(Platform::Current().DataFolder() + "/save.db") {
    try {
        entries = file.Read();
    } catch (const DamagedSaveError& damage) {
        // This handler has to stay first, because DamagedSaveError is itself a SaveError and the
        // one below would end the start with an exception.
        Log::Warning("The save is damaged: {}", damage.what());
        SetDamagedFileAside();
    } catch (const SaveError& error) {
        throw SaveError(fmt::format("Cannot read the save in {}: {}", Platform::Current().DataFolder(), error.what()));
    }
}

void SavedValues::SetDamagedFileAside() {
    PlayerNotice notice;
    try {
        notice = {"noticeSaveDamaged",
                  "Your saved game is damaged, so the game starts afresh.\nThe damaged file has been kept as %%.",
                  file.SetAside()};
    } catch (const SaveError& error) {
        // Makes Commit move the file away before it writes, since new entries must not go into the
        // damaged one.
        damagedFileInPlace = true;
        // The notice below already says that nothing can be saved, so Commit need not tell the
        // player again.
        toldOfFailure = true;
        notice = {"noticeSaveDamagedInPlace",
                  "Your saved game is damaged, so the game starts afresh.\nNothing can be saved until it can be moved "
                  "aside (%%).",
                  error.what()};
    }
    Platform::Current().GetDevice().TellPlayer(notice);
}

void SavedValues::Set(std::string_view key, StoredValue value) {
    const auto entry = entries.find(key);
    // Setting the same value in every frame causes no write. The stored type counts too: integer 1
    // and double 1.0 are different values.
    if (entry != entries.end() && entry->second == value) {
        return;
    }
    entries.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void SavedValues::Remove(std::string_view key) {
    if (const auto entry = entries.find(key); entry != entries.end()) {
        // The key stays in `changed` after its entry is gone, which is how Write knows to delete
        // the row.
        changed.emplace(key);
        entries.erase(entry);
    }
}

void SavedValues::EndFrame() {
    if (framesUntilRetry > 0) {
        --framesUntilRetry;
        return;
    }
    Commit();
}

void SavedValues::Commit() {
    if (changed.empty()) {
        return;
    }
    try {
        if (damagedFileInPlace) {
            file.SetAside();
            // Cleared before the write, so that if just the write fails, the next attempt does not
            // move the file again.
            damagedFileInPlace = false;
        }
        file.Write(entries, changed);
        changed.clear();
        isFailing = false;
        framesUntilRetry = 0;
    } catch (const SaveError& error) {
        // One warning for each run of failures: a successful write resets `isFailing`, whereas
        // `toldOfFailure` stays set.
        if (!std::exchange(isFailing, true)) {
            Log::Warning("Cannot save, and will keep trying: {}", error.what());
        }
        // Once a run is enough: a disk that stays full would otherwise bring the notice back every few seconds.
        if (!std::exchange(toldOfFailure, true)) {
            Platform::Current().GetDevice().TellPlayer(
                {"noticeSaveFailed",
                 "Your progress cannot be saved: %%\nThe game goes on and keeps trying, and your last save stays as it "
                 "was.",
                 error.what()});
        }
        framesUntilRetry = kRetryFrames;
    }
}

}  // namespace qh
