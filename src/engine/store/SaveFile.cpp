#include "engine/store/SaveFile.h"

#include <filesystem>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace qh {
namespace {

namespace fs = std::filesystem;

using Connection = std::shared_ptr<sqlite3>;

constexpr const char* kJournalSuffix = "-wal";

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    // Our statements are fixed, so a plain error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedSaveError(sqlite3_errmsg(database));
    }
    throw SaveError(sqlite3_errmsg(database));
}

Connection Open(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    Connection connection(database, sqlite3_close);
    Check(database, result);
    return connection;
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

/// A prepared statement. Bound texts must outlive its steps.
class Statement {
public:
    Statement(sqlite3* owner, const char* sql) : database(owner) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int slot, std::int64_t value) { Check(database, sqlite3_bind_int64(handle, slot, value)); }
    void Bind(int slot, double value) { Check(database, sqlite3_bind_double(handle, slot, value)); }
    void Bind(int slot, const std::string& value) {
        Check(database, sqlite3_bind_text64(handle, slot, value.data(), value.size(), nullptr, SQLITE_UTF8));
    }

    /// True while there is another row.
    bool Step() {
        const int result = sqlite3_step(handle);
        Check(database, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return {text, text + sqlite3_column_bytes(handle, column)};
    }

    StoredValue Value(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER:
                return std::int64_t{sqlite3_column_int64(handle, column)};
            case SQLITE_FLOAT:
                return sqlite3_column_double(handle, column);
            default:
                return Text(column);
        }
    }

private:
    sqlite3* database;
    sqlite3_stmt* handle = nullptr;
};

StoredEntries ReadEntries(const Connection& connection) {
    // Closing would otherwise fold the journal into a file that may be about to be set aside as it is.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Statement check(connection.get(), "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok") {
        throw DamagedSaveError(check.Text(0));
    }
    StoredEntries entries;
    if (!Statement(connection.get(), "SELECT 1 FROM sqlite_schema").Step()) {
        return entries;
    }
    Statement rows(connection.get(), "SELECT key, value FROM entries WHERE typeof(value) NOT IN ('null', 'blob')");
    while (rows.Step()) {
        entries.emplace(rows.Text(0), rows.Value(1));
    }
    return entries;
}

/// The address under which SQLite reads a file without making any beside it.
std::string UntouchedUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char character : path) {
        uri += fmt::format("%{:02x}", character);
    }
    return uri + "?immutable=1";
}

bool HasContent(const std::string& path) {
    std::error_code error;
    return fs::file_size(path, error) > 0 && !error;
}

}  // namespace

SaveFile::SaveFile(std::string filePath) : path(fs::absolute(std::move(filePath))) {}

StoredEntries SaveFile::Read() const {
    if (!HasContent(path)) {
        return {};
    }
    try {
        return ReadEntries(Open(path, SQLITE_OPEN_READWRITE));
    } catch (const DamagedSaveError&) {
        throw;
    } catch (const SaveError&) {
        // The disk has no room for SQLite's side files. The file alone is the whole save unless a journal is left.
        if (HasContent(path + kJournalSuffix)) {
            throw;
        }
        return ReadEntries(Open(UntouchedUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
    }
}

void SaveFile::Write(const StoredEntries& entries, const StoredKeys& changed) {
    // An exception closes the connection, which rolls the transaction back; the next try starts afresh.
    Connection connection = std::exchange(writer, nullptr);
    if (!connection) {
        connection = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // A commit to the write-ahead journal survives a killed process, yet does not wait for the disk.
        Execute(connection.get(),
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    }
    Execute(connection.get(), "BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
        const auto entry = entries.find(key);
        const bool isKept = entry != entries.end();
        Statement change(connection.get(), isKept ? "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)"
                                                  : "DELETE FROM entries WHERE key = ?");
        change.Bind(1, key);
        if (isKept) {
            std::visit([&change](const auto& value) { change.Bind(2, value); }, entry->second);
        }
        change.Step();
    }
    Execute(connection.get(), "COMMIT");
    writer = std::move(connection);
}

std::string SaveFile::SetAside() const {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) {
        throw SaveError(error.message());
    }
    fs::rename(path + kJournalSuffix, aside + kJournalSuffix, error);
    return aside;
}

}  // namespace qh
