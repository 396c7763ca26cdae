/*
 * Keeps a key and value table in an SQLite database. The constructor opens it in one of three
 * modes, and only the read-write one touches side files, sets the journal mode and creates the
 * table. `readAll` tests the database before it sorts the rows into typed values and descriptions
 * of the rest, while `write` puts a whole set of changes into one transaction. Both run their SQL
 * through `prepare`, `step` and `execute`, which hand failures to `check`, where a status becomes
 * a `PrefsError` that tells a faulty file from a faulty surrounding.
 */
#include "platform/storage/prefs_file.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

namespace od {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 250;

// Asks for the effective user, by whose rights files are opened. A missing file also gives false,
// so `reclaimSideFiles` does nothing before the store exists.
bool canWrite(const fs::path& file) {
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

/// A run in which the store could not be written (another user's, or one while the file was
/// read-only) leaves side files that this user cannot write, and with them SQLite refuses every
/// write. Each is replaced by a copy of itself that can be written: the log may hold changes that
/// the store does not have yet, so neither is deleted.
void reclaimSideFiles(const fs::path& path) {
    std::error_code error;
    const fs::perms mode = fs::status(path, error).permissions();
    if (error || !canWrite(path)) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path side = path.string() + suffix;
        if (!fs::exists(side, error) || canWrite(side)) continue;
        const fs::path copy = side.string() + ".copy";
        fs::copy_file(side, copy, fs::copy_options::overwrite_existing, error);
        // The copy may take over the read-only mode of its source, so it is given the store's own
        // mode, which was found writable above.
        if (!error) fs::permissions(copy, mode, error);
        // Renaming needs write access to the folder, not to the file replaced, and it swaps the
        // files in one step, so the log is at no moment missing. After a failure the old side file
        // stays and the copy is removed.
        if (!error) fs::rename(copy, side, error);
        if (error) fs::remove(copy, error);
    }
}

/// Names the file so that SQLite reads it without making its side files, which it could not do in
/// a read-only folder.
std::string immutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    // Every byte is escaped, so "/a" becomes "%2F%61" and a "?", "#" or "%" in the path cannot be
    // read as part of the URI's syntax. The byte is unsigned because a negative char would not
    // format as two digits.
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

std::string columnText(sqlite3_stmt* row, int column) {
    // The text is asked for before its length, since that call may convert the value and the
    // length must be that of the result. Passing the length keeps any zero bytes inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<Prefs::Value> columnValue(sqlite3_stmt* row, int column) {
    using Limits = std::numeric_limits<int>;
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            // SQLite's integers have 64 bits, so 3000000000 reads as 2147483647 rather than
            // wrapping to a negative number.
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column),
                                                              Limits::min(), Limits::max()));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return columnText(row, column);
        default: return std::nullopt;
    }
}

// Expects a column that `columnValue` has turned down: with numbers and texts gone, what is not
// NULL must be a blob.
std::string describeUnreadable(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) == SQLITE_NULL) return "NULL";
    return fmt::format("a blob of {} bytes", sqlite3_column_bytes(row, column));
}

int bindValue(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

// A null pointer would bind NULL, which reads back as no value at all, so an empty text is given a
// real address. SQLite keeps the pointer without copying, so the text has to outlive the
// statement's step; in `write` it belongs to `changes`.
int bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

PrefsFile::PrefsFile(const std::filesystem::path& path, Access access)
    : database_(nullptr, &sqlite3_close) {
    if (access == Access::ReadWrite) reclaimSideFiles(path);
    sqlite3* opened = nullptr;
    const int status = access == Access::Frozen
                           ? sqlite3_open_v2(immutableUri(path).c_str(), &opened,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                           : sqlite3_open_v2(path.c_str(), &opened,
                                             access == Access::ReadOnly
                                                 ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                             nullptr);
    // A failed open usually still yields a handle. It is owned before the status is checked, so
    // that `check` can read its message and the throw still closes it.
    database_.reset(opened);
    check(status);
    if (access != Access::ReadWrite) return;

    // Set ahead of the statements below, which may themselves have to wait for another
    // connection's lock.
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    // The `value` column has no declared type, so SQLite stores each value as it was bound: a
    // float of 1 stays a float, and `columnValue` can tell it from an int.
    execute(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

PrefsFile::Contents PrefsFile::readAll() {
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    if (step(verdict) && columnText(verdict.get(), 0) != "ok") {
        // Thrown directly, because a bad verdict arrives as an ordinary row with a successful
        // status, in which `check` would see no failure.
        throw PrefsError("it fails its integrity check", true);
    }

    Contents contents;
    const Statement rows = prepare("SELECT key, value FROM prefs");
    while (step(rows)) {
        std::string key = columnText(rows.get(), 0);
        if (auto value = columnValue(rows.get(), 1)) {
            contents.values[std::move(key)] = *value;
        } else {
            contents.unreadable[std::move(key)] = describeUnreadable(rows.get(), 1);
        }
    }
    return contents;
}

void PrefsFile::write(const Prefs::Changes& changes) {
    // Takes the write lock at once, so a busy database fails here, outside the `try`, where there
    // is no transaction to roll back.
    execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes) {
            // Made anew for each change and finalized at the end of the turn, so no statement is
            // still open at the COMMIT or the ROLLBACK.
            const Statement statement =
                prepare(value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                              : "DELETE FROM prefs WHERE key = ?");
            check(bindValue(statement.get(), 1, key));
            if (value) {
                check(std::visit(
                    [&](const auto& held) { return bindValue(statement.get(), 2, held); }, *value));
            }
            step(statement);
        }
        execute("COMMIT");
    } catch (const PrefsError&) {
        // Run without `check`, whose throw would replace the error being passed on. SQLite may
        // already have rolled back by itself, and then this fails harmlessly.
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::sync() {
    // Moves what it can from the log into the database without waiting for other connections. With
    // `synchronous = NORMAL`, a checkpoint is the point at which the log is synced to the disk.
    step(prepare("PRAGMA wal_checkpoint(PASSIVE)"));
}

// A statement must be gone before its `PrefsFile` is, as `sqlite3_close` refuses to close a
// database that still has one open.
PrefsFile::Statement PrefsFile::prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr));
    return {prepared, &sqlite3_finalize};
}

bool PrefsFile::step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    // A row and the end of the rows are both successes but not `SQLITE_OK`, so `check` would throw
    // on them.
    if (status != SQLITE_ROW && status != SQLITE_DONE) check(status);
    return status == SQLITE_ROW;
}

void PrefsFile::execute(const char* sql) {
    check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

// The message is that of the connection's latest call, so this must come straight after the call
// that gave `status`. A full disk or a busy database, for example, is reported as not damaged.
void PrefsFile::check(int status) {
    if (status == SQLITE_OK) return;
    // The statements are fixed, so a plain error means that the table is not the one they expect.
    const bool damaged =
        status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw PrefsError(sqlite3_errmsg(database_.get()), damaged);
}

} // namespace od
