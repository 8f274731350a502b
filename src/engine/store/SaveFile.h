#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace qh {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;
using StoredKeys = std::set<std::string, std::less<>>;

/// The save could not be read or written; the disk may be full or read-only.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is there, but it is not a sound save.
class DamagedSaveError : public SaveError {
public:
    using SaveError::SaveError;
};

/// The SQLite file behind the store. Every operation throws `SaveError` when it fails.
class SaveFile {
public:
    explicit SaveFile(std::string filePath);

    /// Checks the whole file first. A missing file is an empty one.
    StoredEntries Read() const;
    /// All or nothing: saves the changed keys, and removes those of them that `entries` no longer has.
    void Write(const StoredEntries& entries, const StoredKeys& changed);
    /// Renames the file to a name that is still free, and returns that.
    std::string SetAside() const;

private:
    std::string path;
    std::shared_ptr<sqlite3> writer;  ///< Empty before the first write and after a failed one.
};

}  // namespace qh
