#include "platform/storage/prefs_file.h"

#include <limits>
#include <optional>

#include <fmt/core.h>
#include <sqlite3.h>

namespace od {
namespace {

constexpr int kBusyTimeoutMs = 250;

/// Names the file so that SQLite reads it without making its side files, which it could not do in
/// a read-only folder.
std::string immutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<Prefs::Value> columnValue(sqlite3_stmt* row, int column) {
    using Limits = std::numeric_limits<int>;
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column),
                                                              Limits::min(), Limits::max()));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return columnText(row, column);
        default: return std::nullopt;
    }
}

int bindValue(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

PrefsFile::PrefsFile(const std::filesystem::path& path, Access access)
    : database_(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = access == Access::ReadOnly
                           ? sqlite3_open_v2(immutableUri(path).c_str(), &opened,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                           : sqlite3_open_v2(path.c_str(), &opened,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(opened);
    check(status);
    if (access == Access::ReadOnly) return;

    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    check(sqlite3_exec(opened,
                       "PRAGMA journal_mode = WAL;"
                       "PRAGMA synchronous = NORMAL;"
                       "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                       nullptr, nullptr, nullptr));
}

Prefs::Values PrefsFile::readAll() {
    const Statement verdict = prepare("PRAGMA quick_check(1)");
    if (step(verdict) && columnText(verdict.get(), 0) != "ok") {
        throw PrefsError("it fails its integrity check", true);
    }

    Prefs::Values values;
    const Statement rows = prepare("SELECT key, value FROM prefs");
    while (step(rows)) {
        if (auto value = columnValue(rows.get(), 1)) values[columnText(rows.get(), 0)] = *value;
    }
    return values;
}

void PrefsFile::set(std::string_view key, const Prefs::Value& value) {
    const Statement statement = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    check(bindValue(statement.get(), 1, key));
    check(std::visit([&](const auto& held) { return bindValue(statement.get(), 2, held); }, value));
    step(statement);
}

void PrefsFile::remove(std::string_view key) {
    const Statement statement = prepare("DELETE FROM prefs WHERE key = ?");
    check(bindValue(statement.get(), 1, key));
    step(statement);
}

void PrefsFile::sync() {
    step(prepare("PRAGMA wal_checkpoint(PASSIVE)"));
}

PrefsFile::Statement PrefsFile::prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr));
    return {prepared, &sqlite3_finalize};
}

bool PrefsFile::step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) check(status);
    return status == SQLITE_ROW;
}

void PrefsFile::check(int status) {
    if (status == SQLITE_OK) return;
    // The statements are fixed, so a plain error means that the table is not the one they expect.
    const bool damaged =
        status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw PrefsError(sqlite3_errmsg(database_.get()), damaged);
}

} // namespace od
